#pragma once

#include <functional>

#include "backend/economy/inventory.h"
#include "ui/menus/shop/simple_inventory_item.h"

namespace Ferrowin {

/// The cell of a skin part.
class InventoryShopItemElement : public SimpleInventoryItem {
 public:
  /// Keeps the record and shows its icon. The cell otherwise keeps its authored look.
  void ShowSkin(const Skin& characterSkin);
  /// Also shows whether the part is worn, unlocked and bought, and how many ads it still takes.
  void Init(const Skin& characterSkin, bool selected, bool hasBought, int neededAds,
            const Inventory& inventory, std::function<void(const Inventory&)> setInventory,
            std::function<void()> callback);
  void TriggerSelected(bool value);
  /// Has the skin pages that hold this cell preview its part.
  void TryOn();

  bool HasBought = false;

 private:
  void OnSelectedCharacterChanged(const Ferrowin::OnSelectedCharacterChanged& change);
  void OnCharacterBought(const Ferrowin::OnCharacterBought& bought);
  void ShowAds(int numberOfAdsWatched, int numberOfAdsToUnlock);

  Ref<SceneObject> _ribbon, _adButton, _adGet;
  Ref<Label> _adCount;
  std::shared_ptr<Sprite> backgroundBlue, backgroundGreen; // bought, and not
  Ref<UIImage> _unselectedBorder, _unselected;
  Color selectedBorderColor, unselectedBorderColor;
  AUTHORED(InventoryShopItemElement, _ribbon, _adButton, _adGet, _adCount, backgroundBlue, backgroundGreen,
           _unselectedBorder, _unselected, selectedBorderColor, unselectedBorderColor)

  bool eventsConnected = false;
  // The record and its saver, as the cell was shown with them.
  Inventory inventory;
  std::function<void(const Inventory&)> setInventory;
};

} // namespace Ferrowin
