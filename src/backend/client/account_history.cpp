#include "backend/client/account_history.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/economy/inventory.h"
#include "core/save/save_system.h"
#include "engine/base/value.h"
#include "engine/device/preferences.h"

namespace Ferrowin::AccountHistory {
namespace {

constexpr const char* kSaveRecord = "SaveData";
constexpr const char* kInventory = "Inventory";
// Records that only play fills: a new account has earned no stars and been paid nothing. Balances and items
// are left out, since a title gives a new account what it likes.
constexpr const char* kPlayedRecords[] = {"LevelRatings", "Credits"};

std::string KeyOf(const std::string& title) { return "savedOn " + title; }

/// Any number above 0 among the members of the record's JSON object; an unreadable record shows nothing.
bool HoldsAnyGain(const UserDataMap& records, const char* key) {
  const auto record = records.find(key);
  if (record == records.end()) return false;
  const std::optional<Value> json = ParseJson(record->second.Value);
  if (!json || !json->IsMap()) return false;
  return std::ranges::any_of(json->AsMap(), [](const auto& member) {
    return member.second.IsNumber() && member.second.AsNumber() > 0;
  });
}

struct SaveFault {
  const char* claim;
  const char* taken;
};

/// What makes the save in a login's user data no save of an account that has played. Without `played` a save
/// without "Inventory" is sound: one that has not won yet may have none.
std::optional<SaveFault> FindSaveFault(const UserDataMap& userData, bool played) {
  constexpr const char* kNewSave = "a new save, from what the title holds";
  const auto save = userData.find(kSaveRecord);
  if (save == userData.end() || save->second.Value.empty()) return SaveFault{"brings no save", kNewSave};
  const auto read = Json::TryDeserialize<std::optional<SaveDictionary>>(save->second.Value);
  if (!read) return SaveFault{"brings a save that does not read", kNewSave};
  if (!*read || (*read)->empty()) return SaveFault{"brings an empty save", kNewSave};
  const auto inventory = (*read)->find(kInventory);
  if (inventory == (*read)->end()) {
    if (!played) return std::nullopt;
    return SaveFault{"brings a save without its Inventory", "the save, with a new Inventory"};
  }
  if (!Json::TryDeserialize<Inventory>(inventory->second))
    return SaveFault{"brings a save whose Inventory does not read", "the save, with a new Inventory"};
  return std::nullopt;
}

} // namespace

std::optional<Contradiction> FindContradiction(const LoginResult& login, const std::string& title) {
  const CombinedInfoResultPayload& info = login.InfoResultPayload;
  const char* played = nullptr;
  for (const char* record : kPlayedRecords) {
    if (!played && HoldsAnyGain(info.UserReadOnlyData, record)) played = record;
  }
  const std::optional<SaveFault> fault = FindSaveFault(info.UserData, played != nullptr);
  if (!login.NewlyCreated && !fault) return std::nullopt;

  const std::string claim = login.NewlyCreated ? "calls the account new" : fault->claim;
  const std::string taken = fault ? fault->taken : "a new save, from what the title holds";
  if (played)
    return Contradiction{
        fmt::format("The login {}, but its {} show that the account has played", claim, played), taken};
  if (Preferences::Has(KeyOf(title)))
    return Contradiction{fmt::format("The login {}, but this device has seen the account's save", claim),
                         taken};
  return std::nullopt;
}

void RememberSave(const std::string& title, const std::string& playerId) {
  // Every upload says the same, and only the first one needs to reach the disk.
  if (Preferences::GetString(KeyOf(title)) != playerId) Preferences::SetString(KeyOf(title), playerId);
}

void Forget(const std::string& title) { Preferences::Remove(KeyOf(title)); }

} // namespace Ferrowin::AccountHistory
