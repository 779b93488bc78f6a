#pragma once

#include <optional>
#include <stdexcept>

#include "engine/assets/bundle.h"

/// Packed content by name, from whichever open bundle has it. A name is the file's path below its top folder
/// in `content/`, without the extension; texts keep the top folder ("i18n/EN_US").
namespace Engine::Resources {

/// The path of a file in the content folder, which lies beside the executable.
std::string PathOf(std::string_view file);

const std::string* Entry(EntryKind kind, std::string_view name);
inline bool Has(EntryKind kind, std::string_view name) { return Entry(kind, name) != nullptr; }
/// In alphabetical order.
std::vector<std::string> Names(EntryKind kind, std::string_view prefix = {});

std::optional<std::string> Text(std::string_view name);
SceneObject* Prototype(std::string_view name);
std::shared_ptr<Asset> LoadAsset(std::string_view name);

/// Null when there is no such asset, or it is of another type.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
  return std::dynamic_pointer_cast<T>(LoadAsset(name));
}

template <class T>
std::shared_ptr<T> Require(std::string_view name) {
  std::shared_ptr<T> asset = Load<T>(name);
  if (!asset) throw std::runtime_error("the asset '" + std::string(name) + "' is missing");
  return asset;
}

} // namespace Engine::Resources
