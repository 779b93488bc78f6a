/*
 * Answers questions about the player's boxes from what the backend client holds, and keeps no
 * state of its own. Each call makes new `LootBox` snapshots, and `IsUnlocking` sorts them into
 * active and inactive ones. The reply to an opened box is turned into reward tiles here too.
 */
#include "backend/economy/loot_box_handler.h"

#include <algorithm>

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace Ferrowin {

std::optional<LootBox> LootBoxHandler::GetLootBoxSlot(int i) const {
  const LootBoxSlotData* data = _backend.lootBoxSlotData();
  // The cast makes a negative index huge, so one comparison refuses both ends: -1 is beyond any
  // size.
  if (!data || size_t(i) >= data->Slots.size()) return std::nullopt;
  const ItemInstance* item = _backend.GetItemByInstanceId(data->Slots[i]);
  return item ? std::optional(BackendExtensions::ToLootBox(*item)) : std::nullopt;
}

std::vector<LootBox> LootBoxHandler::InactiveBoxes(ItemRarity rarity) const {
  std::vector<LootBox> boxes = BackendExtensions::ToLootBoxList(_backend.GetLootBoxes(rarity));
  std::erase_if(boxes, [](const LootBox& box) { return box.IsUnlocking; });
  return boxes;
}

std::optional<LootBox> LootBoxHandler::GetInactiveLootBox(ItemRarity rarity) const {
  const std::vector<LootBox> boxes = InactiveBoxes(rarity);
  return boxes.empty() ? std::nullopt : std::optional(boxes.front());
}

std::vector<LootBox> LootBoxHandler::GetActiveLootBoxes() const {
  std::vector<LootBox> boxes = BackendExtensions::ToLootBoxList(_backend.GetLootBoxes());
  // A box whose time has passed stays in this list, since `IsUnlocking` says only that a timer is
  // set.
  std::erase_if(boxes, [](const LootBox& box) { return !box.IsUnlocking; });
  return boxes;
}

std::vector<LootBoxHandler::LootItem> LootBoxHandler::GetLootItems(
    const UnlockLootBoxResponse& gainedItems) const {
  std::vector<LootItem> tiles;
  for (const ItemInstance& item : gainedItems.GrantedItems) {
    tiles.push_back({item.DisplayName, "", GetImage(item.ItemId)});
    Log::Info("Item {}", item.DisplayName);
  }
  for (const ItemInstance& weapon : gainedItems.GrantedWeapons) {
    tiles.push_back({weapon.DisplayName, "", Sprite::Load(weapon.ItemId + "_icon")});
    Log::Info("Gun {}", weapon.DisplayName);
  }
  for (const auto& [code, amount] : gainedItems.VirtualCurrency) {
    // The amount goes in before the code is looked at, so an unknown currency still gets a tile,
    // without name or sprite.
    LootItem& tile = tiles.emplace_back(LootItem{.info = std::to_string(amount)});
    const bool coins = code == PlayFabBackend::CURRENCY_SOFT;
    if (!coins && code != PlayFabBackend::CURRENCY_HARD) continue; // shown by its amount alone
    tile.name = coins ? "Gold" : "Gems";
    tile.sprite = Sprite::Load(coins ? "StoreItems/coin" : "StoreItems/gem");
    Log::Info("{} {}", tile.name, amount);
  }
  return tiles;
}

// The order of the tests decides: an id without "token" gets the coin whatever else it mentions,
// and "bazooka" wins over "shotgun". Other tokens get the third certificate.
std::shared_ptr<Sprite> LootBoxHandler::GetImage(const std::string& itemId) const {
  const auto mentions = [&](const char* word) { return itemId.find(word) != std::string::npos; };
  if (!mentions("token")) return Sprite::Load("StoreItems/coin");
  if (mentions("bazooka")) return Sprite::Load("StoreItems/certificate1");
  return Sprite::Load(mentions("shotgun") ? "StoreItems/certificate2" : "StoreItems/certificate3");
}

TimeSpan LootBoxHandler::GetShortestOpeningTime() const {
  const std::vector<LootBox> boxes = GetActiveLootBoxes();
  // `min_element` on an empty list gives the end, which must not be read.
  if (boxes.empty()) return kNoBoxUnlocking;
  const LootBox& soonest = *std::ranges::min_element(boxes, {}, &LootBox::UnlocksAt);
  // Boxes due in 90 minutes and in 3 hours give 90 minutes. If the earliest is already due, the
  // answer is `kBoxReady`, however long the others take.
  return soonest.IsReady() ? kBoxReady : soonest.TimeLeft();
}

} // namespace Ferrowin
