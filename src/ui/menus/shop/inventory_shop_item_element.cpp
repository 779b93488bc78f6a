/*
 * Draws a skin part's cell and keeps it current as parts are selected or bought. Init stores the
 * part with its inventory record, then sets the border, ribbon, ad button and lock from them.
 * After that, bus events change the selection and the bought flag without another Init.
 */
#include "ui/menus/shop/inventory_shop_item_element.h"

#include <fmt/core.h>

#include "core/events/event_manager.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "ui/menus/shop/skins_inventory.h"

namespace Ferrowin {

REGISTER_TYPE(InventoryShopItemElement, TryOn);

void InventoryShopItemElement::ShowSkin(const Skin& characterSkin) {
  CharacterSkin = characterSkin;
  Object().name = characterSkin.id;
  _icon->sprite = RequireService<SkinsConfig>().LoadSkinIcon(characterSkin.id);
}

void InventoryShopItemElement::Init(const Skin& characterSkin, bool selected, bool hasBought, int neededAds,
                                    const Inventory& inventory,
                                    std::function<void(const Inventory&)> setInventory,
                                    std::function<void()> callback) {
  // A cell may be given a new part by another Init, so it connects once. The bus is tested first:
  // without one the flag stays false and a later Init tries again.
  if (auto* bus = TryGetService<IEventManager>(); bus && !std::exchange(eventsConnected, true)) {
    bus->Connect(this, HANDLER(InventoryShopItemElement::OnSelectedCharacterChanged));
    bus->Connect(this, HANDLER(InventoryShopItemElement::OnCharacterBought));
  }
  this->inventory = inventory;
  this->setInventory = std::move(setInventory);
  // Has to be set before TriggerSelected, which picks the background and border colour by it.
  HasBought = hasBought;
  ShowSkin(characterSkin);
  _content->SetActive(true);
  TriggerSelected(selected);

  // A part that is not unlocked shows the lock, an unlocked one that is not bought shows the
  // ribbon and ad button, and a bought one that is unlocked shows none of these.
  const bool unlocked = std::ranges::count(inventory.unlockedSkins, characterSkin.id) > 0;
  _ribbon->SetActive(unlocked && !hasBought);
  _adButton->SetActive(unlocked && !hasBought);
  _locked->SetActive(!unlocked);
  // A part with no entry has had no ads watched, so it counts as 0.
  const auto watched = inventory.watchedAds.find(characterSkin.id);
  ShowAds(watched == inventory.watchedAds.end() ? 0 : watched->second, neededAds);
  _title->Object().SetActive(false);
  onclick = std::move(callback);
}

void InventoryShopItemElement::ShowAds(int numberOfAdsWatched, int numberOfAdsToUnlock) {
  _adCount->text = fmt::format("{}/{}", numberOfAdsWatched, numberOfAdsToUnlock);
  // With 3 ads needed and 2 watched the cell reads "2/3". When one is enough, the count gives way
  // to _adGet.
  _adCount->Object().SetActive(numberOfAdsToUnlock > 1);
  _adGet->SetActive(numberOfAdsToUnlock <= 1);
}

void InventoryShopItemElement::TriggerSelected(bool value) {
  _selectedBorder->color = value ? selectedBorderColor : unselectedBorderColor;
  _selectedBorder->SetEnabled(value);
  _selected->Object().SetActive(value);
  _unselected->sprite = HasBought ? backgroundBlue : backgroundGreen;
  _unselected->Object().SetActive(!value);
  _unselectedBorder->color = HasBought ? selectedBorderColor : unselectedBorderColor;
  _unselectedBorder->SetEnabled(true);
}

void InventoryShopItemElement::TryOn() {
  Ref(GetComponentInParent<SkinsInventory>())->SetPreviewCharacterSkin(CharacterSkin);
}

void InventoryShopItemElement::OnSelectedCharacterChanged(
    const Ferrowin::OnSelectedCharacterChanged& change) {
  // Parts with another tag are chosen separately and leave this cell alone. Within the tag, the id
  // test also clears the border of the part worn before.
  if (change.CharacterSkin.itemTag == CharacterSkin.itemTag)
    TriggerSelected(change.CharacterSkin.id == CharacterSkin.id);
}

void InventoryShopItemElement::OnCharacterBought(const Ferrowin::OnCharacterBought& bought) {
  if (bought.CharacterSkin.id == CharacterSkin.id) HasBought = bought.Result;
}

} // namespace Ferrowin
