#include "ui/menus/shop/weapon_menu.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "ui/framework/ui_controller.h"
#include "ui/menus/shop/shop_item.h"
#include "ui/menus/shop/weapon_trade.h"

namespace Ferrowin {
namespace {

constexpr size_t kMostOffers = 3;
constexpr float kNearPrice = 0.7f; // the share of the cheapest price that the wallet must exceed

} // namespace

REGISTER_TYPE(WeaponMenu, CheckInventory, ToggleShopButtons);

void WeaponMenu::CheckInventory() {
  offeredWeapons = WeaponTrade::OnOffer(*weaponsConfig);
  offeredWeapons.resize(std::min(offeredWeapons.size(), kMostOffers));
  const float threshold = offeredWeapons.empty() ? 0 : float(offeredWeapons.front().price) * kNearPrice;
  const bool appears = !offeredWeapons.empty() && WeaponTrade::Wallet() > int64_t(threshold);
  if (appears || offeredWeapons.empty()) Log::Info("{}", threshold);
  background->SetActive(appears);
  parent->SetActive(appears);
  if (appears) InternalShow();
}

void WeaponMenu::InternalShow() {
  for (const Ref<ShopItem>& item : std::exchange(items, {})) DestroyNow(item->Object());
  const int64_t money = WeaponTrade::Wallet();
  for (const Weapon& weapon : offeredWeapons) {
    if (weaponsConfig->IsOwned(weapon.id)) continue;
    const Ref<ShopItem> cell =
        items.emplace_back(Instantiate(weaponElement, parent.Get()).GetComponent<ShopItem>());
    cell->Populate(weapon, money >= weapon.price, [this, cell, id = weapon.id] { OnCellClicked(*cell, id); });
  }
  soldOut->SetActive(items.empty());
}

void WeaponMenu::OnCellClicked(ShopItem& cell, const std::string& id) {
  if (!SelectWeapon(id)) return;
  Tweens::Scale(cell.Object(), 0, 0.1f).SetEase(Ease::OutBounce).SetRealTime().OnComplete([this] {
    InternalShow();
  });
}

bool WeaponMenu::SelectWeapon(const std::string& id) {
  if (!WeaponTrade::CanBuy(*weaponsConfig, id)) return false;
  UIController::instance()->PushView(
      "weaponacquired"); // first, since it hears of purchases only while it is shown
  // The purchase also arms the weapon (`OnWeaponSelected`), besides saving it as the one carried: a player
  // who has just bought a weapon expects to hold it, and the hero should carry what the record says.
  return WeaponTrade::Buy(*weaponsConfig, id);
}

void WeaponMenu::ToggleShopButtons(bool isEnabled) {
  InternalShow();
  for (const Ref<ShopItem>& item : items) item->ButtonsInteractable(isEnabled);
}

} // namespace Ferrowin
