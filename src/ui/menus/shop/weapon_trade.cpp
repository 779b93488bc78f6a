/*
 * Reads and changes the wallet, the owned weapons and the carried weapon in the saved inventory,
 * and announces each change on the bus after saving it. A purchase checks, pays, saves, announces
 * and then equips, in that order.
 */
#include "ui/menus/shop/weapon_trade.h"

#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "services/analytics/fw_analytics_handler.h"

namespace Ferrowin::WeaponTrade {

int64_t Wallet() { return Inventory::Saved().money; }

std::vector<Weapon> OnOffer(const WeaponsConfig& config) {
  std::vector<Weapon> offer;
  for (const Weapon& weapon : config.weapons) {
    // The count keeps a weapon that is configured twice from being offered twice.
    if (!config.IsOwned(weapon.id) && std::ranges::count(offer, weapon) == 0) offer.push_back(weapon);
  }
  // Stable, so weapons of equal price stay in the order of the configuration.
  std::ranges::stable_sort(offer, {}, &Weapon::price);
  return offer;
}

bool CanBuy(const WeaponsConfig& config, const std::string& id) {
  const std::optional<Inventory> inventory = UseFromSave<Inventory>().record;
  const Weapon weapon = config.GetWeaponById(id);
  return inventory && !weapon.id.empty() && !config.IsOwned(id) && inventory->money >= weapon.price;
}

bool Buy(const WeaponsConfig& config, const std::string& id) {
  if (!CanBuy(config, id)) return false;
  // `CanBuy` has just found a record, so this one is used without another check.
  auto [inventory, save] = UseFromSave<Inventory>();
  const int64_t previous = inventory->money;
  inventory->money -= config.GetPriceById(id);
  inventory->ownedWeapons.push_back(id);
  // Must come before `Equip`, which reads the record afresh and writes it back: without this save
  // it would store a record that lacks the purchase.
  save(*inventory);
  RequireService<ISaveSystem>().SaveData({}, true); // a purchase doesn't wait for the autosave

  Bus().Send(OnMoneyUpdate{previous, inventory->money});
  Bus().Send(OnWeaponBought{id});
  Equip(id);
  FWAnalyticsHandler::OnWeaponUnlock(id);
  if (inventory->ownedWeapons.size() == config.weapons.size()) FWAnalyticsHandler::OnWeaponAllUnlocked();
  return true;
}

void Equip(const std::string& id, bool setDirection) {
  auto [inventory, save] = UseFromSave<Inventory>();
  if (!inventory) return;
  inventory->currentWeapon = id;
  save(*inventory);
  Bus().Send(OnWeaponSelected{id, setDirection});
}

} // namespace Ferrowin::WeaponTrade
