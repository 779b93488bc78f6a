#include "backend/client/client_models.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Ferrowin {
namespace {

/// The records of counts, and the most that each of their numbers may be.
struct CountRecord {
  const char* key;
  int64_t most;
  const char* what; ///< Followed by the member's name.
};
constexpr CountRecord kCountRecords[] = {{"LevelRatings", kMaxStars, "the rating of "},
                                         {"UpgradeTokens", kMaxAmount, "the tokens "},
                                         {"Credits", kMaxAmount, "the credits "}};
constexpr const char* kSaveRecord = "SaveData";
constexpr const char* kSavedAmounts[] = {"money", "titlePayments"};
constexpr std::size_t kQuotedBytes = 80;

/// The counts of a record's JSON text, or nothing when it holds anything else.
std::optional<CountMap> CountsIn(const std::string& text) {
  try {
    return Json::Deserialize<CountMap>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Quoted(const std::string& text) {
  return text.size() <= kQuotedBytes ? text : text.substr(0, kQuotedBytes) + "...";
}

/// A number that the save's wallet holds, when it is a whole number at all.
void RequireSavedAmount(const Value& inventory, const char* member) {
  const Value* amount = inventory.Find(member);
  if (amount && amount->IsInt())
    RequireRange(amount->AsInt(), kMaxAmount, fmt::format("the saved {}", member));
}

/// The save's "Inventory" record, when the save is an object that holds one as text.
std::optional<Value> SavedInventory(const Value& save) {
  const Value* inventory = save.IsMap() ? save.Find("Inventory") : nullptr;
  if (!inventory || !inventory->IsString()) return std::nullopt;
  std::optional<Value> record = ParseJson(inventory->AsString());
  if (!record || !record->IsMap()) return std::nullopt;
  return record;
}

void RequireSoundSave(const std::string& text) {
  const std::optional<Value> save = ParseJson(text);
  if (const std::optional<Value> record = save ? SavedInventory(*save) : std::nullopt) {
    for (const char* member : kSavedAmounts) RequireSavedAmount(*record, member);
  }
}

/// The whole number within [0, `most`] nearest to what `value` says, when it says a number at all: a number,
/// or a text that holds one.
std::optional<int64_t> NearestWhole(const Value& value, int64_t most) {
  if (value.IsInt()) return std::clamp<int64_t>(value.AsInt(), 0, most);
  if (value.IsNumber()) {
    const double number = value.AsNumber();
    if (std::isnan(number)) return std::nullopt;
    return int64_t(std::llround(std::clamp(number, 0.0, double(most))));
  }
  if (value.IsString()) {
    const std::optional<Value> inside = ParseJson(value.AsString());
    if (inside && inside->IsNumber()) return NearestWhole(*inside, most);
  }
  return std::nullopt;
}

/// Brings `value` to its nearest whole number in range, or gives false when it says none.
bool BringToNearest(Value& value, int64_t most, const std::string& what, std::vector<std::string>& changes) {
  const std::optional<int64_t> nearest = NearestWhole(value, most);
  if (!nearest) return false;
  if (!value.IsInt() || value.AsInt() != *nearest) {
    changes.push_back(fmt::format("{} of {} as {}", what, ToJson(value), *nearest));
    value = *nearest;
  }
  return true;
}

/// A record's counts within their range, members that say no number left out; false for a record to leave
/// out.
bool BringCountsIntoRange(Value& text, const CountRecord& rule, std::vector<std::string>& changes) {
  std::optional<Value> counts = text.IsString() ? ParseJson(text.AsString()) : std::nullopt;
  if (!counts || !counts->IsMap()) {
    changes.push_back(fmt::format("the record {}, which does not read, as none", rule.key));
    return false;
  }
  const bool hadSum = counts->Find("wallet") != nullptr;
  std::vector<std::string> unread;
  for (auto& [name, count] : counts->AsMap()) {
    if (!BringToNearest(count, rule.most, rule.what + name, changes)) unread.push_back(name);
  }
  for (const std::string& name : unread) {
    changes.push_back(fmt::format("{}{} of {} as none", rule.what, name, ToJson(*counts->Find(name))));
    counts->Erase(name);
  }
  // Taken as 0, a sum that does not read would pay everything again; without one, nothing is paid twice.
  if (std::string_view(rule.key) == "Credits" && hadSum && counts->Find("wallet") == nullptr) {
    changes.push_back("the record Credits as none");
    return false;
  }
  text = ToJson(*counts);
  return true;
}

/// Each amount of a map, as "SC" to 100, within its range; one that says no number is left out.
void BringAmountsIntoRange(Value* amounts, const std::string& what, std::vector<std::string>& changes) {
  if (!amounts || !amounts->IsMap()) return;
  std::vector<std::string> unread;
  for (auto& [code, amount] : amounts->AsMap()) {
    if (!BringToNearest(amount, kMaxAmount, fmt::format("{} {}", what, code), changes))
      unread.push_back(code);
  }
  for (const std::string& code : unread) {
    changes.push_back(fmt::format("{} {} of {} as none", what, code, ToJson(*amounts->Find(code))));
    amounts->Erase(code);
  }
}

void BringSaveIntoRange(Value& text, std::vector<std::string>& changes) {
  std::optional<Value> save = text.IsString() ? ParseJson(text.AsString()) : std::nullopt;
  std::optional<Value> inventory = save ? SavedInventory(*save) : std::nullopt;
  if (!inventory) return;
  const std::size_t before = changes.size();
  for (const char* member : kSavedAmounts) {
    Value* amount = inventory->Find(member);
    // Only a whole number is brought into range; any other makes a record that does not read.
    if (amount && amount->IsInt())
      BringToNearest(*amount, kMaxAmount, fmt::format("the saved {}", member), changes);
  }
  if (changes.size() == before) return;
  save->Set("Inventory", ToJson(*inventory));
  text = ToJson(*save);
}

} // namespace

void RequireMembers(const Value& json, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const Value* member = json.Find(name);
    if (!member || member->IsNull()) throw JsonError(std::string("The member ") + name + " is missing");
  }
}

void RequireRange(int64_t value, int64_t most, const std::string& what) {
  if (value < 0 || value > most) throw JsonError(fmt::format("{} of {} is out of range", what, value));
}

void RequireAmounts(const CountMap& amounts, const std::string& what) {
  for (const auto& [key, amount] : amounts)
    RequireRange(amount, kMaxAmount, fmt::format("{} \"{}\"", what, key));
}

void RequireSoundRecords(const UserDataMap& records) {
  for (const CountRecord& rule : kCountRecords) {
    const auto record = records.find(rule.key);
    if (record == records.end()) continue;
    const std::optional<CountMap> counts = CountsIn(record->second.Value);
    if (!counts) {
      throw JsonError(fmt::format("the record {} does not read as whole numbers: {}", rule.key,
                                  Quoted(record->second.Value)));
    }
    for (const auto& [name, count] : *counts) RequireRange(count, rule.most, rule.what + name);
  }
  if (const auto save = records.find(kSaveRecord); save != records.end())
    RequireSoundSave(save->second.Value);
}

std::vector<std::string> LoginResult::BringIntoRange(Value& data) {
  std::vector<std::string> changes;
  Value* info = data.IsMap() ? data.Find("InfoResultPayload") : nullptr;
  if (!info || !info->IsMap()) return changes;
  BringAmountsIntoRange(info->Find("UserVirtualCurrency"), "the balance", changes);
  const auto textOf = [](Value* records, const char* key) -> Value* {
    Value* record = records && records->IsMap() ? records->Find(key) : nullptr;
    return record && record->IsMap() ? record->Find("Value") : nullptr;
  };
  Value* readOnly = info->Find("UserReadOnlyData");
  for (const CountRecord& rule : kCountRecords) {
    if (Value* text = textOf(readOnly, rule.key); text && !BringCountsIntoRange(*text, rule, changes))
      readOnly->Erase(rule.key);
  }
  if (Value* save = textOf(info->Find("UserData"), kSaveRecord)) BringSaveIntoRange(*save, changes);
  return changes;
}

std::vector<std::string> GetCatalogItemsResult::BringIntoRange(Value& data) {
  std::vector<std::string> changes;
  Value* catalog = data.IsMap() ? data.Find("Catalog") : nullptr;
  if (!catalog || !catalog->IsList()) return changes;
  for (Value& item : catalog->AsList()) {
    const Value* id = item.IsMap() ? item.Find("ItemId") : nullptr;
    if (id && id->IsString())
      BringAmountsIntoRange(item.Find("VirtualCurrencyPrices"), "the " + id->AsString() + " price", changes);
  }
  return changes;
}

std::vector<std::string> GetUserInventoryResult::BringIntoRange(Value& data) {
  std::vector<std::string> changes;
  if (data.IsMap()) BringAmountsIntoRange(data.Find("VirtualCurrency"), "the balance", changes);
  return changes;
}

} // namespace Ferrowin
