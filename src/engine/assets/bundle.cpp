/*
 * Packs named entries into one hashed string of bytes, reads them back, and builds assets and
 * template prototypes from them on demand. A mounted bundle sits in a process-wide list, which
 * keeps it alive and serves the lookups by name, until Unload takes it out. What has been built is
 * kept in the bundle's own maps, so a second request for a name finds the same object. Encode and
 * Decode must agree on the order and width of the fields, since the file doesn't describe its own
 * layout.
 */
#include "engine/assets/bundle.h"

#include <cstring>

#include "engine/assets/resources.h"
#include "engine/base/background.h"
#include "engine/base/fatal_error.h"
#include "engine/base/files.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

// A file is the signature, a hash of the rest, and then for each entry its kind, name and bytes.
constexpr std::string_view kSignature = "Bundle/1";

std::vector<std::shared_ptr<Bundle>>& OpenBundles() {
  static std::vector<std::shared_ptr<Bundle>> bundles;
  return bundles;
}

// Writes the eight bytes in the machine's own order, as TakeNumber reads them back, so a file
// suits only machines of the same byte order.
void AppendNumber(std::string& bytes, uint64_t number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void AppendText(std::string& bytes, std::string_view text) {
  AppendNumber(bytes, text.size());
  bytes += text;
}

// Reads from the front of `rest`. A read that runs short yields what is left and clears `intact`
// for good, so Decode can go on and check once at the end.
struct Cursor {
  std::string_view Take(uint64_t count) {
    intact = intact && count <= rest.size();
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
  }
  uint64_t TakeNumber() {
    uint64_t number = 0;
    const std::string_view bytes = Take(sizeof number);
    std::memcpy(&number, bytes.data(), bytes.size());
    return number;
  }

  std::string_view rest;
  bool intact = true;
};

std::optional<Bundle::Entries> Decode(std::string_view bytes) {
  Cursor cursor{bytes};
  if (cursor.Take(kSignature.size()) != kSignature) return std::nullopt;
  // The number is taken first, so `rest` is by then just the body, which is what Encode hashed.
  if (const uint64_t hash = cursor.TakeNumber(); hash != HashBytes(cursor.rest)) return std::nullopt;
  Bundle::Entries entries;
  // A count larger than what is left empties `rest`, so a broken body still ends the loop.
  while (!cursor.rest.empty()) {
    const auto kind = EntryKind(cursor.TakeNumber());
    // The inner call reads the length and moves the cursor before the outer one takes the text:
    // "ab" is stored as the number 2 and then two bytes.
    const std::string name(cursor.Take(cursor.TakeNumber()));
    entries[{kind, name}] = cursor.Take(cursor.TakeNumber());
  }
  return cursor.intact ? std::optional(std::move(entries)) : std::nullopt;
}

} // namespace

// The entries come from a sorted map, so equal content gives equal bytes in whatever order it was
// added.
std::string Bundle::Encode(const Entries& entries) {
  std::string body;
  for (const auto& [key, bytes] : entries) {
    AppendNumber(body, uint64_t(key.first));
    AppendText(body, key.second);
    AppendText(body, bytes);
  }
  std::string file(kSignature);
  AppendNumber(file, HashBytes(body));
  return file + body;
}

Bundle::Entries Bundle::ReadFile(const std::string& name) {
  const std::string path = Resources::PathOf(name + ".bundle");
  const std::optional<std::string> bytes = Files::Read(path);
  if (!bytes) throw FatalError(fmt::format("the content file {} is missing; build the game again", path));
  std::optional<Entries> entries = Decode(*bytes);
  if (!entries)
    throw FatalError(fmt::format("the content file {} is damaged; delete it and build the game again", path));
  return std::move(*entries);
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& name) {
  try {
    return Mount(name, ReadFile(name));
  } catch (const FatalError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

std::shared_ptr<Bundle> Bundle::Mount(std::string name, Entries entries) {
  return OpenBundles().emplace_back(std::make_shared<Bundle>(std::move(name), std::move(entries)));
}

const std::vector<std::shared_ptr<Bundle>>& Bundle::All() { return OpenBundles(); }

const std::string* Bundle::Entry(EntryKind kind, std::string_view entry) const {
  const auto found = entries.find({kind, std::string(entry)});
  return found == entries.end() ? nullptr : &found->second;
}

std::shared_ptr<Asset> Bundle::LoadAsset(std::string_view entry) {
  if (const auto built = assets.find(entry); built != assets.end()) return built->second;
  const std::string* text = Entry(EntryKind::Asset, entry);
  if (!text) return nullptr;

  // Null while it is being built, so that an asset that leads back to itself is refused rather than followed.
  const auto slot = assets.emplace(entry, nullptr).first;
  try {
    // Building may load further assets into the same map. Inserting into a std::map leaves `slot`
    // valid.
    return slot->second = BuildAsset(ParseJson(*text).value(), slot->first);
  } catch (const ContentError& error) {
    // Takes the null away again, or later calls would find it and report the asset as absent
    // instead of trying anew.
    assets.erase(slot);
    throw error.Under(entry, {});
  }
}

SceneObject* Bundle::Prototype(std::string_view entry) {
  if (const auto built = prototypes.find(entry); built != prototypes.end()) return built->second.Get();
  const std::string* text = Entry(EntryKind::Template, entry);
  // The prototype joins the map only after BuildDetached returns, so a throw leaves no entry
  // behind.
  return text ? prototypes.emplace(entry, BuildDetached(ParseJson(*text).value())).first->second.Get()
              : nullptr;
}

std::shared_ptr<BundleLoad> Bundle::LoadAllAsync() {
  auto load = std::make_shared<BundleLoad>();
  // The callback shares ownership of the request and the bundle, so both last until it runs.
  // Nothing loads before this method returns, which leaves the caller time to listen to
  // `completed`. If the bundle is unloaded in between, its entries are gone and the request
  // completes empty.
  Background::Defer({}, [load, bundle = shared_from_this()] {
    for (const auto& [key, text] : bundle->entries) {
      if (key.first == EntryKind::Asset) load->assets.push_back(bundle->LoadAsset(key.second));
      if (key.first == EntryKind::Template) load->templates.emplace_back(key.second);
    }
    load->isDone = true;
    load->completed(*load);
  });
  return load;
}

void Bundle::Unload() {
  // The map is emptied before anything is destroyed, so destruction can't change the map that is
  // being walked.
  for (const auto& [entry, prototype] : std::exchange(prototypes, {})) {
    if (prototype) DestroyNow(*prototype);
  }
  assets.clear();
  entries.clear();
  // The list may hold the last other pointer to this bundle; `self` keeps the object alive until
  // the method ends.
  const auto self = shared_from_this();
  std::erase(OpenBundles(), self);
}

} // namespace Engine
