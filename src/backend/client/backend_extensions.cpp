/*
 * Reads and writes the custom data, classes and tags of items, and builds weapon, skin, power-up
 * and loot box records from them. An owned instance is matched to its catalogue item through the
 * registered backend, and its own custom data is laid over the catalogue's. Functions that take
 * only a catalogue item mostly work from it directly, while ownership and affordability are asked
 * of the backend. No state is kept here, so each answer reflects what the backend gives at the
 * time of the call.
 */
#include "backend/client/backend_extensions.h"

#include <fmt/core.h>

#include <algorithm>

#include <strings.h>

#include "backend/client/play_fab_backend.h"
#include "core/services/service_locator.h"

namespace Ferrowin::BackendExtensions {
namespace {

PlayFabBackend& Backend() { return RequireService<PlayFabBackend>(); }

// A currency without a price gives 0, the same as a price of 0, so a caller that must tell them
// apart has to look in the map itself.
int PriceOf(const CatalogItem& item, const std::string& currency) {
  const auto price = item.VirtualCurrencyPrices.find(currency);
  return price == item.VirtualCurrencyPrices.end() ? 0 : price->second;
}

template <class T>
void Overlay(T& field, const TextMap& values, const std::string& key) {
  if (!IsValidKeyValue(values, key)) return;
  // Reading into an optional separates two cases: the text "null" reads as an empty optional and
  // resets the field to its default, while text that does not read leaves the catalogue's value
  // standing.
  if (const auto value = Json::TryDeserialize<std::optional<T>>(values.at(key))) field = value->value_or(T{});
}

} // namespace

CustomData GetCustomData(const CatalogItem* item) {
  return item ? Json::TryDeserialize<CustomData>(item->CustomData).value_or(CustomData()) : CustomData();
}

CustomData GetCombinedCustomData(const ItemInstance& instance) {
  CustomData data = GetCustomData(GetCatalogItem(instance));
  const TextMap& own = instance.CustomData;
  Overlay(data.Rank, own, "Rank");
  Overlay(data.Rarity, own, "Rarity");
  Overlay(data.Attributes, own, "Attributes");
  Overlay(data.Configuration, own, "Configuration");
  Overlay(data.Constants, own, "Constants");
  // The slot is taken as bare text, not parsed as JSON, which matches how `SetCustomData` stores
  // strings.
  if (IsValidKeyValue(own, "Slot")) data.Slot = own.at("Slot");
  return data;
}

void SetCustomData(ItemInstance& instance, const CustomData& data) {
  const Value fields = Json::Encode(data);
  for (const auto& [key, value] : fields.AsMap()) {
    // Strings go in without JSON quotes and other values as JSON text, the forms that
    // `GetCombinedCustomData` reads back. Keys that the encoded data lacks keep their old values.
    instance.CustomData[key] = value.IsString() ? value.AsString() : ToJson(value);
  }
}

CountMap GetAttributes(const ItemInstance& instance) { return GetCombinedCustomData(instance).Attributes; }

bool IsValidKeyValue(const TextMap& map, const std::string& key) {
  // The order matters: `at` throws for a key that is absent.
  return map.contains(key) && !map.at(key).empty();
}

const CatalogItem* GetCatalogItem(const ItemInstance& instance) {
  return Backend().GetCatalogItem(instance.ItemId);
}

ItemInstance* GetItemInstance(const CatalogItem& item) { return Backend().GetItemById(item.ItemId); }

bool IsOwned(const CatalogItem& item) { return GetItemInstance(item) != nullptr; }

bool IsOwned(const CatalogItem& item, ItemInstance*& instance) {
  instance = GetItemInstance(item);
  return instance != nullptr;
}

bool HasClass(const ItemInstance& instance, ItemClass itemClass) {
  return instance.ItemClass == NameOf(itemClass);
}

bool HasClass(const CatalogItem& item, ItemClass itemClass) { return item.ItemClass == NameOf(itemClass); }

ItemClass GetClass(const ItemInstance& instance) {
  ItemClass itemClass = ItemClass::Default;
  // A name that matches no enumerator leaves the variable untouched, so an unknown class comes out
  // as `Default`.
  boost::describe::enum_from_string(instance.ItemClass.c_str(), itemClass);
  return itemClass;
}

std::vector<ItemTag> GetTags(const ItemInstance& instance) {
  std::vector<ItemTag> tags;
  if (const CatalogItem* item = GetCatalogItem(instance)) {
    for (const std::string& name : item->Tags) {
      // Tags that the enum does not know are skipped.
      if (ItemTag tag; boost::describe::enum_from_string(name.c_str(), tag)) tags.push_back(tag);
    }
  }
  return tags;
}

bool HasTag(const ItemInstance& instance, ItemTag tag) {
  return std::ranges::count(GetTags(instance), tag) > 0;
}

// Compares the tag's text exactly, letter case included, unlike `GetSkinTypeFromItemTag`.
bool HasTag(const CatalogItem& item, ItemTag tag) { return std::ranges::count(item.Tags, NameOf(tag)) > 0; }

ItemTag GetSkinTypeFromItemTag(const CatalogItem& item) {
  ItemTag slot = ItemTag::None;
  if (item.Tags.empty()) return slot;
  // Walks the enumerators because the match must ignore letter case; without a match the result
  // stays `None`.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<ItemTag>>([&](auto tag) {
    if (strcasecmp(tag.name, item.Tags.front().c_str()) == 0) slot = tag.value;
  });
  return slot;
}

Weapon ToWeapon(const ItemInstance& instance) {
  return {.id = instance.ItemId, .name = instance.DisplayName};
}

Weapon ToWeapon(const CatalogItem& item) {
  return {.id = item.ItemId, .name = item.DisplayName, .price = PriceOf(item, PlayFabBackend::CURRENCY_SOFT)};
}

Skin ToSkin(const ItemInstance& instance) {
  const CatalogItem* item = GetCatalogItem(instance);
  // Without a catalogue item there are no tags to read, so the slot tag keeps its default.
  if (!item) return {.name = instance.DisplayName, .id = instance.ItemId};
  return {.name = item->DisplayName, .id = item->ItemId, .itemTag = GetSkinTypeFromItemTag(*item)};
}

Skin ToSkin(const CatalogItem& item) {
  return {.name = item.DisplayName,
          .id = item.ItemId,
          .itemTag = GetSkinTypeFromItemTag(item),
          .price = PriceOf(item, PlayFabBackend::CURRENCY_SOFT),
          .rarity = GetCustomData(&item).Rarity};
}

PowerupItem ToPowerupItem(const CatalogItem& item) {
  const char* currency = PlayFabBackend::CURRENCY_HARD;
  // The price must be looked for first, since `PriceOf` would report a missing one as 0. An item
  // priced only in the soft currency therefore goes straight to the fallback.
  if (!item.VirtualCurrencyPrices.contains(currency) ||
      !Backend().HasEnoughCurrency(PriceOf(item, currency), currency)) {
    currency = PlayFabBackend::CURRENCY_SOFT;
  }
  const ItemInstance* owned = GetItemInstance(item);
  return {item.DisplayName, item.ItemId, PriceOf(item, currency), currency,
          owned ? owned->ItemInstanceId : ""};
}

LootBox ToLootBox(const ItemInstance& instance) {
  LootBox box{instance};
  box.Init();
  return box;
}

std::vector<LootBox> ToLootBoxList(const std::vector<ItemInstance>& instances) {
  std::vector<LootBox> boxes;
  std::ranges::transform(instances, std::back_inserter(boxes), ToLootBox);
  return boxes;
}

TimeSpan TimeLeft(DateTime, DateTime end) { return end - DateTime::UtcNow(); }

std::string ToDisplayText(TimeSpan span) {
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  if (seconds % 60 < 0) return fmt::format("-{:02}s", -seconds % 60);
  std::string text;
  // Each unit is reduced by the next larger one, so 90061 seconds, a day and 01:01:01, gives "01h
  // 01m 01s". The conditions test the whole span, which keeps zero minutes visible after hours:
  // 3600 gives "01h 00m 00s".
  if (seconds >= 3600) text += fmt::format("{:02}h ", seconds / 3600 % 24);
  if (seconds >= 60) text += fmt::format("{:02}m ", seconds / 60 % 60);
  return text + fmt::format("{:02}s", seconds % 60);
}

} // namespace Ferrowin::BackendExtensions
