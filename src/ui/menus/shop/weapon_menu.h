#pragma once

#include "backend/data/weapons_config.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Ferrowin {

class ShopItem;

/// Offers the cheapest weapons, to be bought with one tap, once the wallet is near the first price. It
/// decides each time that it is enabled, and so hides its parts rather than its own object.
class WeaponMenu : public Component {
 public:
  void CheckInventory();
  /// Buys and equips the weapon, with the acquired screen. False when it can't be bought.
  bool SelectWeapon(const std::string& id);
  void ToggleShopButtons(bool isEnabled);

 private:
  void OnEnable() override { CheckInventory(); }

  /// Makes a cell for each weapon of the offer that is still not owned.
  void InternalShow();
  void OnCellClicked(ShopItem& cell, const std::string& id);

  Template weaponElement;
  Ref<SceneObject> parent;
  Ref<SceneObject> background;
  Ref<SceneObject> soldOut; // takes the place of the last cell
  std::shared_ptr<WeaponsConfig> weaponsConfig;
  AUTHORED(WeaponMenu, weaponElement, parent, background, soldOut, weaponsConfig)

  std::vector<Weapon> offeredWeapons;
  std::vector<Ref<ShopItem>> items;
};

} // namespace Ferrowin
