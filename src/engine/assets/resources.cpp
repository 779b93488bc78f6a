/*
 * Finds packed content by kind and name across the open bundles and passes the request to the one
 * that holds it. No results are kept here: a lookup walks the list again, so mounting or unloading
 * a bundle shows at once.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>

namespace Engine::Resources {
namespace {

/// The bundle opened last wins.
Bundle* Holder(EntryKind kind, std::string_view name) {
  const auto& bundles = Bundle::All();
  const auto found = std::find_if(bundles.rbegin(), bundles.rend(),
                                  [&](const auto& bundle) { return bundle->Entry(kind, name); });
  return found == bundles.rend() ? nullptr : found->get();
}

} // namespace

std::string PathOf(std::string_view file) {
  // Worked out on the first call and then kept. The link names the running program, so the working
  // directory doesn't matter: /opt/game/run gives /opt/game/content.
  static const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
  return folder / file;
}

const std::string* Entry(EntryKind kind, std::string_view name) {
  const Bundle* bundle = Holder(kind, name);
  return bundle ? bundle->Entry(kind, name) : nullptr;
}

std::vector<std::string> Names(EntryKind kind, std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& bundle : Bundle::All()) {
    for (const auto& [key, text] : bundle->AllEntries()) {
      if (key.first == kind && key.second.starts_with(prefix)) names.push_back(key.second);
    }
  }
  // Two bundles may hold the same name. `unique` drops only neighbours that are equal, so the sort
  // must come first.
  std::ranges::sort(names);
  names.erase(std::ranges::unique(names).begin(), names.end());
  return names;
}

std::optional<std::string> Text(std::string_view name) {
  const std::string* text = Entry(EntryKind::Text, name);
  return text ? std::optional(*text) : std::nullopt;
}

SceneObject* Prototype(std::string_view name) {
  Bundle* bundle = Holder(EntryKind::Template, name);
  return bundle ? bundle->Prototype(name) : nullptr;
}

std::shared_ptr<Asset> LoadAsset(std::string_view name) {
  Bundle* bundle = Holder(EntryKind::Asset, name);
  return bundle ? bundle->LoadAsset(name) : nullptr;
}

} // namespace Engine::Resources
