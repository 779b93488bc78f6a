/*
 * Reads skin parts from the backend's catalogue on each query, and shows them on a model by
 * switching the objects named after them. Putting on a part first hides the parts that share its
 * tag; `Dress` repeats this for each worn id. Character sets come from the authored list instead.
 */
#include "backend/data/skins_config.h"

#include <algorithm>

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "backend/economy/inventory.h"
#include "core/services/service_locator.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

// The walk doesn't stop at a match, so objects that share the name all switch together.
void SwitchPart(SceneObject& model, const std::string& id, bool on) {
  model.ForEachInTree([&](SceneObject& object) {
    if (object.name == id) object.SetActive(on);
  });
}

} // namespace

REGISTER_TYPE(SkinsConfig);
REGISTER_TYPE(SkinUnlockOrder);

CharacterSkin SkinsConfig::GetCharacterById(const std::string& id) const {
  const auto found = std::ranges::find(characterSkins, id, &CharacterSkin::id);
  return found == characterSkins.end() ? CharacterSkin() : *found;
}

Skin SkinsConfig::GetSkinById(const std::string& id) const {
  // An empty id returns before the backend service is required.
  if (id.empty()) return {};
  for (const CatalogItem& item : RequireService<PlayFabBackend>().CatalogItems) {
    if (item.ItemId == id && BackendExtensions::HasClass(item, ItemClass::Skin))
      return BackendExtensions::ToSkin(item);
  }
  return {};
}

std::vector<Skin> SkinsConfig::GetSkinsBySkinType(ItemTag tag) const {
  std::vector<Skin> skins;
  for (const CatalogItem& item : RequireService<PlayFabBackend>().CatalogItems) {
    if (BackendExtensions::HasTag(item, tag)) skins.push_back(BackendExtensions::ToSkin(item));
  }
  return skins;
}

void SkinsConfig::SetCharacterSkin(SceneObject& model, const Skin& skin) const {
  // The chosen part can be among those hidden here, so showing it first would leave it switched
  // off.
  SetCharacterSkinInactive(model, skin.itemTag);
  // A skin without an id only clears the slot of its tag.
  if (!skin.id.empty()) SwitchPart(model, skin.id, true);
}

void SkinsConfig::Dress(SceneObject& model, const Inventory& inventory) const {
  for (const std::string& id : inventory.WornSkins()) SetCharacterSkin(model, GetSkinById(id));
}

void SkinsConfig::SetCharacterSkinInactive(SceneObject& model, ItemTag tag) const {
  for (const Skin& skin : GetSkinsBySkinType(tag)) SwitchPart(model, skin.id, false);
}

std::shared_ptr<Sprite> SkinsConfig::LoadSkinIcon(const std::string& id) const {
  return Sprite::Load("HybridSkins/" + id + "_icon");
}

} // namespace Ferrowin
