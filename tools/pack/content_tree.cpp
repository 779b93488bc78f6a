/*
 * Turns a content folder into bundles and gathers errors as it goes instead of stopping at the
 * first. The constructor only sorts the files by name; YAML is parsed when first needed, since one
 * file may build on another. `Pack` stores the texts, expands the YAML files that aren't partial,
 * adds the lists of scenes and bundles, then mounts everything and builds each description as a
 * trial. Errors land in one set, so a mistake met through several files is told once.
 */
#include "pack/content_tree.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "pack/expander.h"

namespace Pack {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

const std::string kResources = "resources";

// The message has no path because `Checked` puts it in front.
std::string ReadText(const fs::path& path) {
  const std::optional<std::string> text = Files::Read(path);
  if (!text) throw std::runtime_error("can't be read");
  return *text;
}

// A built object is destroyed and collected at once, so that it isn't left over while the next
// file is tried.
void Build(EntryKind kind, const std::string& name, const Value& description) {
  if (kind == EntryKind::Asset) {
    BuildAsset(description, name);
  } else {
    DestroyNow(BuildDetached(description));
    World::Get().CollectDead();
  }
}

} // namespace

ContentTree::ContentTree(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) AddFile(folder, entry.path());
  }
}

void ContentTree::AddFile(const fs::path& folder, const fs::path& path) {
  const fs::path relative = path.lexically_relative(folder).replace_extension();
  if (path.extension() == ".json" || path.extension() == ".txt") texts[relative] = path;
  if (path.extension() != ".yaml") return;

  // The top folder decides the name and the bundle. "templates/ui/Button.yaml" becomes "ui/Button"
  // in `resources`, "i18n/en.yaml" keeps its folder as "i18n/en", "episodes/one/Boss.yaml" becomes
  // "Boss" in bundle "one", and a file directly in "episodes" goes to "data".
  const fs::path top = *relative.begin();
  fs::path name = top == "i18n" ? relative : relative.lexically_relative(top);
  std::string bundle = kResources;
  if (top == "episodes") {
    bundle = name.has_parent_path() ? name.begin()->string() : "data";
    name = name.filename();
  }
  // Names are shared across the folders and bundles, as `from` looks them up in this one map. The
  // first file met keeps the name.
  const auto [entry, added] = files.try_emplace(name, File{path, bundle, top == "scenes"});
  if (!added)
    errors.insert(fmt::format("{}:1: has the same name as {}", path.string(), entry->second.path.string()));
}

// Parses the file once and keeps the result. Objects get a default name and assets don't, so a
// file without a `type` is known for an asset when its base has no name.
const Value& ContentTree::Written(const std::string& name, File& file) {
  if (file.written) return *file.written;
  Value written = sources.Parse(ReadText(file.path), file.path);
  if (!written.IsMap()) throw ContentError("expected a map", written);

  const Value* from = written.Find("from");
  // Looked up before the move below, because `from` points into `written`.
  const auto base = from && from->IsString() ? files.find(from->AsString()) : files.end();
  // Stored before the base is visited, so that files which name each other in `from` end the
  // recursion: the second visit returns at the top.
  file.written = std::move(written);
  const bool isAsset =
      file.written->Find("type") || (base != files.end() && !Written(base->first, base->second).Find("name"));
  // An object in "ui/Button" is called "Button" unless it says otherwise.
  if (!isAsset && !file.written->Find("name")) file.written->Set("name", fs::path(name).filename().string());
  return *file.written;
}

// The expander gets pointers into `files`. They hold because a map's entries don't move and a
// parsed file is kept.
Value ContentTree::ExpandWritten(const Value& written) {
  const auto find = [this](const std::string& name) {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &Written(name, found->second);
  };
  return Expander(find).ExpandFile(written);
}

Value ContentTree::Expand(const std::string& yaml) { return ExpandWritten(sources.Parse(yaml, "text")); }

// Filling `written` directly makes `Written` return the text as parsed, with no default name
// added. It takes the place of a file of the same name.
Value ContentTree::Define(const std::string& name, const std::string& yaml) {
  files[name].written = sources.Parse(yaml, name);
  return ExpandWritten(*files[name].written);
}

void ContentTree::Checked(const File& file, const std::function<void()>& action) {
  try {
    action();
  } catch (const ContentError& error) {
    errors.insert(sources.Describe(error, file.written.value_or(nullptr)));
  } catch (const std::exception& error) {
    errors.insert(fmt::format("{}:1: {}", file.path.string(), error.what()));
  }
}

ContentTree::Bundles ContentTree::Pack() {
  Bundles bundles;
  for (const auto& [name, path] : texts) {
    Checked({path}, [&, &name = name, &path = path] {
      const std::string& text = bundles[kResources][{EntryKind::Text, name}] = ReadText(path);
      if (path.extension() == ".json" && !ParseJson(text)) throw std::runtime_error("is not valid JSON");
    });
  }

  std::map<std::pair<EntryKind, std::string>, Value> expanded;
  Value::List sceneOrder;
  for (auto& [name, file] : files) {
    Checked(file, [&, &name = name, &file = file] {
      // A partial file exists only to be inherited from, so it isn't packed by itself. The call
      // also fills `file.written`, which the next line reads.
      if (Written(name, file).Find("partial")) return;
      Value description = ExpandWritten(*file.written);
      if (const Value* index = file.isScene ? description.Find("index") : nullptr) {
        // Reading a `uint8_t` keeps the place at 255 or below, which bounds the list's growth.
        const size_t place = Authored::ReadAs<uint8_t>(*index);
        sceneOrder.resize(std::max(sceneOrder.size(), place + 1));
        // The place must have been null until now. Scenes at 0 and 2 alone leave a null at 1.
        if (!std::exchange(sceneOrder[place], name).IsNull()) throw ContentError("index: is taken", *index);
        description.Erase("index");
      }
      const EntryKind kind = file.isScene               ? EntryKind::Scene
                             : description.Find("type") ? EntryKind::Asset
                                                        : EntryKind::Template;
      bundles[file.bundle][{kind, name}] = ToJson(description);
      expanded[{kind, name}] = std::move(description);
    });
  }
  bundles[kResources][{EntryKind::Text, "scenes"}] = ToJson(sceneOrder);
  Value::List bundleNames;
  // The scene list has just made sure that `resources` exists, so it is among the names even when
  // no file went there.
  for (const auto& [name, entries] : bundles) bundleNames.emplace_back(name);
  bundles[kResources][{EntryKind::Text, "bundles"}] = ToJson(bundleNames);

  // Files refer to each other by name, so all must be in place before any is built.
  std::vector<std::shared_ptr<Bundle>> mounted;
  for (const auto& [name, entries] : bundles) mounted.push_back(Bundle::Mount(name, entries));
  for (const auto& entry : expanded) {
    Checked(files.at(entry.first.second),
            [&] { Build(entry.first.first, entry.first.second, entry.second); });
  }
  // Only after the last build, since any description may refer to a file in any bundle.
  for (const auto& bundle : mounted) bundle->Unload();
  return bundles;
}

} // namespace Pack
