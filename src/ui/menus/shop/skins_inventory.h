#pragma once

#include "backend/data/skins_config.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Ferrowin {

class IEventManager;
class PlayerShopPreview;

/// The shop's skin pages: the parts of each set by rarity, to be tried on. It sells and saves nothing.
class SkinsInventory : public Component {
 public:
  /// For each showing of the shop.
  void InitSkinInventory(IEventManager& evtMgr);
  /// Announces the head, body and legs that are worn, and previews part 0, 1 or 2 of them.
  void SelectCurrentCharacterSkin(int changedPart);
  void SetPreviewCharacterSkin(const Skin& skin);
  const std::vector<Ref<SceneObject>>& GetSkinTabs() const { return skinsContent; }

 private:
  void InitInventory();
  void InitCharacterSkins();
  void ConnectEvents();
  void BuySelectedCharacterSkin(const Skin& skin);
  /// Content may select a part before the shop is first shown, and the registered bus is the same one.
  IEventManager& Events() const;

  Template inventoryShopItem;
  std::vector<Ref<SceneObject>> skinsContent; // the cells' parents: common, rare, epic
  Ref<PlayerShopPreview> playerShopPreview;
  std::shared_ptr<SkinsConfig> skinsConfig;
  AUTHORED(SkinsInventory, inventoryShopItem, skinsContent, playerShopPreview, skinsConfig)

  IEventManager* EventMgr = nullptr;
  bool hasInitializedSkins = false;
  bool hasConnectedEvents = false;
};

} // namespace Ferrowin
