#include "backend/client/client_models.h"

#include <fmt/core.h>

namespace Ferrowin {
namespace {

/// The counts of a record's JSON text, or nothing when it holds anything else.
std::optional<CountMap> CountsIn(const std::string& text) {
  try {
    return Json::Deserialize<CountMap>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// A number that the save's wallet holds, when it is a whole number at all.
void RequireSavedAmount(const Value& inventory, const char* member) {
  const Value* amount = inventory.Find(member);
  if (amount && amount->IsInt())
    RequireRange(amount->AsInt(), kMaxAmount, fmt::format("the saved {}", member));
}

void RequireSoundSave(const std::string& text) {
  const std::optional<Value> save = ParseJson(text);
  const Value* inventory = save && save->IsMap() ? save->Find("Inventory") : nullptr;
  if (!inventory || !inventory->IsString()) return;
  if (const std::optional<Value> record = ParseJson(inventory->AsString()); record && record->IsMap()) {
    RequireSavedAmount(*record, "money");
    RequireSavedAmount(*record, "titlePayments");
  }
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
  const auto counts = [&](const char* key) {
    const auto record = records.find(key);
    return record == records.end() ? std::nullopt : CountsIn(record->second.Value);
  };
  if (const auto ratings = counts("LevelRatings")) {
    for (const auto& [level, stars] : *ratings) RequireRange(stars, kMaxStars, "the rating of " + level);
  }
  if (const auto tokens = counts("UpgradeTokens")) RequireAmounts(*tokens, "the tokens");
  if (const auto credits = counts("Credits")) RequireAmounts(*credits, "the credits");
  if (const auto save = records.find("SaveData"); save != records.end()) RequireSoundSave(save->second.Value);
}

} // namespace Ferrowin
