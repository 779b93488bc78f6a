#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/scene/template.h"

namespace Engine {

enum class EntryKind : uint8_t { Asset, Template, Scene, Text };

/// A request for all that a bundle holds.
struct BundleLoad {
  bool isDone = false;
  std::vector<std::shared_ptr<Asset>> assets;
  std::vector<Template> templates;
  /// Raised at the start of a later frame.
  Event<const BundleLoad&> completed;
};

/// A file of packed content. While it is open, what it holds can be found by name through `Resources`.
class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  /// JSON descriptions, or plain text.
  using Entries = std::map<std::pair<EntryKind, std::string>, std::string>;

  /// Opens the file `name` of the content folder. A missing or damaged one is logged, and gives null.
  static std::shared_ptr<Bundle> Open(const std::string& name);
  /// Opens entries that are in no file.
  static std::shared_ptr<Bundle> Mount(std::string name, Entries entries);
  /// The bytes of a bundle file.
  static std::string Encode(const Entries& entries);
  /// Throws `FatalError` for a missing or damaged file.
  static Entries ReadFile(const std::string& name);
  /// The open bundles, the latest last.
  static const std::vector<std::shared_ptr<Bundle>>& All();

  Bundle(std::string name, Entries entries) : name(std::move(name)), entries(std::move(entries)) {}

  const std::string& Name() const { return name; }
  const Entries& AllEntries() const { return entries; }
  const std::string* Entry(EntryKind kind, std::string_view entry) const;

  /// Each is built once. Null for a name that the bundle lacks.
  std::shared_ptr<Asset> LoadAsset(std::string_view entry);
  SceneObject* Prototype(std::string_view entry);
  template <class T>
  std::shared_ptr<T> Load(std::string_view entry) {
    return std::dynamic_pointer_cast<T>(LoadAsset(entry));
  }
  std::shared_ptr<BundleLoad> LoadAllAsync();

  /// Closes the bundle. Its templates read as absent from now on; copies that were made of them live on.
  void Unload();

 private:
  std::string name;
  Entries entries;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
  std::map<std::string, Ref<SceneObject>, std::less<>> prototypes;
};

} // namespace Engine
