#pragma once

#include "backend/data/weapons_config.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "ui/framework/ui_screen.h"

namespace Engine {
class Button;
class Label;
class UIImage;
} // namespace Engine

namespace Ferrowin {

class PlayerShopPreview;
class ShopItem;
class ShopTab;
class SimpleInventoryItem;
class SkinsInventory;

/// The shop in front of a mission: a tab of weapons to equip or buy, and three of skins to try on. It holds
/// the game still, so all that moves on it runs in real time.
class WeaponsInventory : public UIScreen {
 public:
  void Show() override;
  void OnClick(const std::string& id) override;

  void OnSelectTab(int tabIndex);
  /// Equips an owned weapon.
  void SelectWeapon(const std::string& id);
  /// Previews a weapon on offer, and arms the buy button.
  void SelectShopWeapon(const std::string& id);
  /// Refuses a weapon that is owned or not affordable.
  void BuySelectedWeapon(const std::string& id);
  void ToggleBuyWeaponButton(bool value);

 private:
  void ConnectEvents();
  void InitInventory();
  void InitOwnedItems(const std::string& equipped);
  void InitShopItems();
  void InitShopTabs();
  void SetWeaponSprite(const Weapon& weapon);
  void MarkTab(int tabIndex);

  std::vector<Ref<SimpleInventoryItem>> _inventoryItems;
  Template inventoryItem, shopItem;
  Ref<SceneObject> itemContainer;
  std::vector<Ref<ShopTab>> _shopTabs;
  std::vector<Ref<SceneObject>> skinTabs; // the pages of tabs 1 to 3
  std::vector<Ref<SceneObject>> contents; // the weapon page, and what holds the skin pages
  Ref<Button> buySelectedWeaponButton;
  Ref<Label> selectedWeaponPriceText;
  std::vector<Ref<Button>> tabButtons;
  Ref<SceneObject> selected; // the marker under the chosen tab, and a sibling of the tabs
  Ref<UIImage> weaponPreviewSprite;
  Ref<Label> weaponPreviewName;
  Ref<PlayerShopPreview> playerShopPreview;
  Ref<SkinsInventory> skinsInventory;
  std::shared_ptr<WeaponsConfig> weaponsConfig;
  AUTHORED(WeaponsInventory, _inventoryItems, inventoryItem, shopItem, itemContainer, _shopTabs, skinTabs,
           contents, buySelectedWeaponButton, selectedWeaponPriceText, tabButtons, selected,
           weaponPreviewSprite, weaponPreviewName, playerShopPreview, skinsInventory, weaponsConfig)

  std::vector<Ref<ShopItem>> _shopItems;
  Weapon previewedWeapon;
  Sequence weaponScaleSequence;
  bool hasConnectedEvents = false;
};

} // namespace Ferrowin
