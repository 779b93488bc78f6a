/*
 * Looks up owned weapons, their attributes and the price of the next upgrade in the backend
 * client's data. Weapon queries filter the inventory by class and then by item id. Both rank
 * queries fetch a rank number and hand it to `GetRankData`, which finds the price row in the
 * title's data.
 */
#include "backend/economy/upgrade_handler.h"

#include <algorithm>

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "backend/data/weapons_config.h"
#include "core/services/service_locator.h"

namespace Ferrowin {

// The method has the same name as the class and hides it in this scope, so the type needs its
// namespace.
WeaponsConfig& UpgradeHandler::WeaponsConfig() const { return RequireService<Ferrowin::WeaponsConfig>(); }

std::vector<ItemInstance> UpgradeHandler::GetWeapons() const {
  return _backend.GetInventoryItemsByClass(ItemClass::Weapon);
}

std::optional<ItemInstance> UpgradeHandler::GetWeapon(const std::string& weaponId) const {
  const std::vector<ItemInstance> weapons = GetWeapons();
  const auto found = std::ranges::find(weapons, weaponId, &ItemInstance::ItemId);
  // Copies the item out, because the list it was found in ends with this call.
  return found == weapons.end() ? std::nullopt : std::optional(*found);
}

std::vector<CatalogItem> UpgradeHandler::GetWeaponsCatalogue() const {
  // Filters a copy; the backend's catalogue stays whole.
  std::vector<CatalogItem> items = _backend.CatalogItems;
  std::erase_if(
      items, [](const CatalogItem& item) { return !BackendExtensions::HasClass(item, ItemClass::Weapon); });
  return items;
}

CountMap UpgradeHandler::GetWeaponAttributes(const std::string& weaponId) const {
  const std::optional<ItemInstance> weapon = GetWeapon(weaponId);
  return weapon ? BackendExtensions::GetAttributes(*weapon) : CountMap();
}

int UpgradeHandler::ReturnCurrentWeaponTokens(const std::string& weaponId) const {
  return _backend.GetUpgradeTokens(weaponId);
}

std::optional<UpgradeRank> UpgradeHandler::GetRankData(int rank) const {
  const auto text = _backend.TitleData.find("upgradeRanks");
  if (text == _backend.TitleData.end()) return std::nullopt;
  // Parsed anew on each call. Text that doesn't parse becomes an empty list, and so gives nothing,
  // as a missing key does.
  const auto rows =
      Json::TryDeserialize<std::vector<UpgradeRank>>(text->second).value_or(std::vector<UpgradeRank>());
  // Rank -1 looks for row 0, and a rank above the highest looks for the highest one's row. Rows
  // are matched by `targetRank`, not by position, so their order is free.
  const auto row = std::ranges::find(rows, std::clamp(rank, 0, WeaponsConfig().WeaponMaxUpgradeLevel),
                                     &UpgradeRank::targetRank);
  return row == rows.end() ? std::nullopt : std::optional(*row);
}

std::optional<UpgradeRank> UpgradeHandler::GetWeaponUpgradeRank(const std::string& instanceId) const {
  return GetRankData(_backend.GetItemRank(instanceId));
}

std::optional<UpgradeRank> UpgradeHandler::GetCharacterUpgradeRank() const {
  return GetRankData(_backend.GetCharacterAttribute("rank"));
}

} // namespace Ferrowin
