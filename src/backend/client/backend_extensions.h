#pragma once

#include "backend/client/custom_data.h"
#include "backend/data/item_records.h"
#include "backend/economy/loot_box.h"

/// Turns catalogue items and owned instances into the game's records, with the registered backend client's
/// caches. Custom data that cannot be read counts as absent.
namespace Ferrowin::BackendExtensions {

CustomData GetCustomData(const CatalogItem* item);
/// The catalogue item's custom data, with each value that the instance has in place of the catalogue's.
CustomData GetCombinedCustomData(const ItemInstance& instance);
void SetCustomData(ItemInstance& instance, const CustomData& data);
CountMap GetAttributes(const ItemInstance& instance);
/// The key is there and its value is not empty.
bool IsValidKeyValue(const TextMap& map, const std::string& key);

const CatalogItem* GetCatalogItem(const ItemInstance& instance);
/// The first owned instance, or null.
ItemInstance* GetItemInstance(const CatalogItem& item);
bool IsOwned(const CatalogItem& item);
/// As `IsOwned`, and gives the first owned instance, or null.
bool IsOwned(const CatalogItem& item, ItemInstance*& instance);

bool HasClass(const ItemInstance& instance, ItemClass itemClass);
bool HasClass(const CatalogItem& item, ItemClass itemClass);
ItemClass GetClass(const ItemInstance& instance);
std::vector<ItemTag> GetTags(const ItemInstance& instance);
bool HasTag(const ItemInstance& instance, ItemTag tag);
bool HasTag(const CatalogItem& item, ItemTag tag);
/// The first tag, in whatever letter case.
ItemTag GetSkinTypeFromItemTag(const CatalogItem& item);

Weapon ToWeapon(const ItemInstance& instance);
Weapon ToWeapon(const CatalogItem& item);
Skin ToSkin(const ItemInstance& instance);
Skin ToSkin(const CatalogItem& item);
/// Priced in gems if the player has enough of them, otherwise in coins.
PowerupItem ToPowerupItem(const CatalogItem& item);
LootBox ToLootBox(const ItemInstance& instance);
std::vector<LootBox> ToLootBoxList(const std::vector<ItemInstance>& instances);

/// From the calendar's present; `now` is not looked at.
TimeSpan TimeLeft(DateTime now, DateTime end);
/// "02h 05m 09s", "05m 09s" or "09s". Whole days are not shown.
std::string ToDisplayText(TimeSpan span);

} // namespace Ferrowin::BackendExtensions
