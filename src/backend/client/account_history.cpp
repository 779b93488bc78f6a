#include "backend/client/account_history.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/value.h"
#include "engine/device/preferences.h"

namespace Ferrowin::AccountHistory {
namespace {

constexpr const char* kSaveRecord = "SaveData";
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

} // namespace

std::optional<std::string> FindContradiction(const LoginResult& login, const std::string& title) {
  const CombinedInfoResultPayload& info = login.InfoResultPayload;
  const auto save = info.UserData.find(kSaveRecord);
  const bool lacksSave = save == info.UserData.end() || save->second.Value.empty();
  if (!login.NewlyCreated && !lacksSave) return std::nullopt;

  const char* claim = login.NewlyCreated ? "calls the account new" : "brings no save";
  for (const char* record : kPlayedRecords) {
    if (HoldsAnyGain(info.UserReadOnlyData, record))
      return fmt::format("The login {}, but its {} show that the account has played", claim, record);
  }
  if (Preferences::Has(KeyOf(title)))
    return fmt::format("The login {}, but this device has seen the account's save", claim);
  return std::nullopt;
}

void RememberSave(const std::string& title, const std::string& playerId) {
  // Every upload says the same, and only the first one needs to reach the disk.
  if (Preferences::GetString(KeyOf(title)) != playerId) Preferences::SetString(KeyOf(title), playerId);
}

void Forget(const std::string& title) { Preferences::Remove(KeyOf(title)); }

} // namespace Ferrowin::AccountHistory
