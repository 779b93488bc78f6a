/*
 * Changes a player's state in memory and turns it into the JSON and text records that a client
 * reads. The changing methods write nothing to disk, so a caller loads an account, changes it and
 * saves it, or drops the copy to undo everything. Items are tied together by instance id: Grant
 * makes one, a slot may refer to it, and Remove clears both places.
 */
#include "title/account.h"

#include <algorithm>

namespace Title {
namespace {

constexpr std::int64_t kMaxBalance = 999'999'999;
constexpr const char* kWallet = "wallet";

} // namespace

// Builds the new state apart and assigns it last. The id and the item counter carry over, so with
// id 7 and 12 items granted the first new item is "7-13", not an id used before the reset.
void Account::StartAfresh(const TitleContent& content) {
  Account fresh;
  fresh.id = id;
  fresh.itemsGranted = itemsGranted;
  fresh.balances = content.rules.newAccount.balances;
  fresh.slots.resize(content.rules.newAccount.slots);
  for (const std::string& itemId : content.rules.newAccount.items) fresh.Grant(content.Get(itemId));
  *this = std::move(fresh);
}

Item* Account::FindItem(const std::string& itemId) {
  const auto found = std::ranges::find(items, itemId, &Item::itemId);
  return found == items.end() ? nullptr : &*found;
}

Item& Account::Instance(const std::string& instanceId) {
  const auto found = std::ranges::find(items, instanceId, &Item::instanceId);
  Require(found != items.end(), Reason::ItemNotFound, "The player has no such item");
  return *found;
}

Item& Account::Grant(const Product& product) {
  // A consumable already owned gains a use instead of a second entry: granting it twice leaves one
  // item with 2 uses. Another product gets an entry of its own each time.
  if (Item* stack = product.HasTag("consumable") ? FindItem(product.id) : nullptr) {
    ++stack->uses;
    return *stack;
  }
  return items.emplace_back(Item{.instanceId = NewInstanceId(), .itemId = product.id});
}

// Takes the id by value because a caller may pass the instanceId of the very item that is erased
// here.
void Account::Remove(std::string instanceId) {
  std::ranges::replace(slots, instanceId, std::string());
  std::erase_if(items, [&](const Item& item) { return item.instanceId == instanceId; });
}

std::string Account::NewInstanceId() { return std::to_string(id) + "-" + std::to_string(++itemsGranted); }

void Account::Earn(const std::string& currency, int amount) {
  // The sum is made in 64 bits and capped before it is narrowed, so it can't overflow an int:
  // 999,999,990 plus 50 gives 999,999,999.
  balances[currency] = static_cast<int>(std::min(std::int64_t{balances[currency]} + amount, kMaxBalance));
}

void Account::CreditWallet(int amount) {
  credits[kWallet] = static_cast<int>(std::min(std::int64_t{credits[kWallet]} + amount, kMaxBalance));
}

void Account::Spend(const std::string& currency, int amount) {
  Require(balances[currency] >= amount, Reason::InsufficientFunds, "Insufficient funds");
  balances[currency] -= amount;
}

int Account::Stars(const std::string& levelId) const {
  const auto found = ratings.find(levelId);
  return found == ratings.end() ? 0 : found->second;
}

Texts ItemCustomData(const Item& item, const TitleContent& content) {
  Texts data;
  if (item.unlocksAt != 0) data["Constants"] = Json{{"UnlocksAt", std::to_string(item.unlocksAt)}}.dump();
  if (item.rank != 0) {
    Counts attributes = content.Get(item.itemId).customData.value("Attributes", Counts());
    // Rank adds to each attribute alike: 5 and 8 at rank 2 become 7 and 10.
    for (auto& [name, value] : attributes) value += item.rank;
    data["Rank"] = std::to_string(item.rank);
    data["Attributes"] = Json(attributes).dump();
  }
  return data;
}

Json ItemToJson(const Item& item, const TitleContent& content) {
  const Product& product = content.Get(item.itemId);
  return {{"ItemId", item.itemId},          {"ItemInstanceId", item.instanceId},
          {"ItemClass", product.itemClass}, {"DisplayName", product.displayName},
          {"RemainingUses", item.uses},     {"CustomData", ItemCustomData(item, content)}};
}

Json InventoryToJson(const Account& account, const TitleContent& content) {
  Json inventory = Json::array();
  for (const Item& item : account.items) {
    // An item that has left the catalogue stays stored, in case it returns.
    if (content.Find(item.itemId)) inventory.push_back(ItemToJson(item, content));
  }
  return inventory;
}

Texts CharacterAttributes(const Account& account) {
  const std::string rank = std::to_string(account.characterRank);
  return {{"rank", rank}, {"salary", rank}};
}

Texts ReadOnlyRecords(const Account& account) {
  return {{"CharacterAttributes", Json(CharacterAttributes(account)).dump()},
          {"UpgradeTokens", Json(account.tokens).dump()},
          {"LootBoxData", Json{{"AvailableSlots", account.slots.size()}, {"Slots", account.slots}}.dump()},
          {"LevelRatings", Json(account.ratings).dump()},
          {"Credits", Json(account.credits).dump()}};
}

} // namespace Title
