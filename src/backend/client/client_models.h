#pragma once

#include <limits>
#include <map>

#include "core/save/json_codec.h"

/// The service's records, as far as the game reads them. One that lacks a member which it cannot do without
/// does not read at all, so that half a reply never replaces a cache.
namespace Ferrowin {

using TextMap = std::map<std::string, std::string>;
using CountMap = std::map<std::string, int>;

/// Throws JsonError unless each of the members is there and not null.
void RequireMembers(const Value& json, std::initializer_list<const char*> names);

/// The most that a balance, a price, a count or the saved wallet may hold: what the title's numbers can.
constexpr int64_t kMaxAmount = std::numeric_limits<int>::max();
/// The most stars that a mission can earn.
constexpr int kMaxStars = 3;

/// Throws JsonError unless `value` lies within [0, `most`]; `what` names it.
void RequireRange(int64_t value, int64_t most, const std::string& what);
/// Throws JsonError unless every amount lies within [0, `kMaxAmount`].
void RequireAmounts(const CountMap& amounts, const std::string& what);

/// Something that can be owned.
struct CatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::vector<std::string> Tags;
  std::string CustomData; ///< JSON text.
  CountMap VirtualCurrencyPrices;
  JSON_FIELDS(CatalogItem, ItemId, ItemClass, DisplayName, Tags, CustomData, VirtualCurrencyPrices)
  void OnDeserialized(const Value& json) {
    RequireMembers(json, {"ItemId"});
    RequireAmounts(VirtualCurrencyPrices, "a price");
  }
};

/// One owned copy of a catalogue item.
struct ItemInstance {
  std::string ItemId;
  std::string ItemInstanceId;
  std::string ItemClass;
  std::string DisplayName;
  TextMap CustomData;
  JSON_FIELDS(ItemInstance, ItemId, ItemInstanceId, ItemClass, DisplayName, CustomData)
  void OnDeserialized(const Value& json) { RequireMembers(json, {"ItemId", "ItemInstanceId"}); }
};

struct UserDataRecord {
  std::string Value;
  JSON_FIELDS(UserDataRecord, Value)
};
using UserDataMap = std::map<std::string, UserDataRecord>;

/// Throws JsonError when a record that holds numbers ("LevelRatings", "UpgradeTokens", "Credits", or the
/// wallet in "SaveData") holds one out of its range, or when one of the first three is no object of whole
/// numbers: taken as none, it would pay the title's credits a second time. A save that does not read is left
/// to its reader.
void RequireSoundRecords(const UserDataMap& records);

struct TitleNewsItem {
  std::string NewsId, Title, Body;
  JSON_FIELDS(TitleNewsItem, NewsId, Title, Body)
};

struct EntityTokenResponse {
  std::string EntityToken;
  JSON_FIELDS(EntityTokenResponse, EntityToken)
};

/// What a login should bring along.
struct CombinedInfoRequestParams {
  bool GetUserVirtualCurrency = true;
  bool GetUserData = true;
  bool GetUserInventory = true;
  bool GetTitleData = true;
  bool GetUserReadOnlyData = true;
  JSON_FIELDS(CombinedInfoRequestParams, GetUserVirtualCurrency, GetUserData, GetUserInventory, GetTitleData,
              GetUserReadOnlyData)
};

struct CombinedInfoResultPayload {
  std::vector<ItemInstance> UserInventory;
  CountMap UserVirtualCurrency;
  UserDataMap UserData;
  UserDataMap UserReadOnlyData;
  TextMap TitleData;
  JSON_FIELDS(CombinedInfoResultPayload, UserInventory, UserVirtualCurrency, UserData, UserReadOnlyData,
              TitleData)
  void OnDeserialized() {
    RequireAmounts(UserVirtualCurrency, "a balance");
    RequireSoundRecords(UserData);
    RequireSoundRecords(UserReadOnlyData);
  }
};

struct LoginResult {
  std::string PlayFabId;
  std::string SessionTicket;
  EntityTokenResponse EntityToken;
  bool NewlyCreated = false;
  CombinedInfoResultPayload InfoResultPayload;
  JSON_FIELDS(LoginResult, PlayFabId, SessionTicket, EntityToken, NewlyCreated, InfoResultPayload)
  void OnDeserialized(const Value& json) {
    RequireMembers(json, {"PlayFabId", "SessionTicket", "InfoResultPayload"});
  }
  /// Brings every number that the checks above refuse (balances, and the records of `RequireSoundRecords`) to
  /// its nearest whole number within its range, in a reply's `data`, and gives what it changed, in words. A
  /// balance or a member of a record of counts that holds no number at all is left out, and so is a record
  /// that is no object, or "Credits" without its sum.
  static std::vector<std::string> BringIntoRange(Value& data);
};

struct GetCatalogItemsResult {
  std::vector<CatalogItem> Catalog;
  JSON_FIELDS(GetCatalogItemsResult, Catalog)
  void OnDeserialized(const Value& json) { RequireMembers(json, {"Catalog"}); }
  /// Each price within its range, as a login's numbers are brought; one that holds no number is left out.
  static std::vector<std::string> BringIntoRange(Value& data);
};

struct GetUserInventoryResult {
  std::vector<ItemInstance> Inventory;
  CountMap VirtualCurrency;
  JSON_FIELDS(GetUserInventoryResult, Inventory, VirtualCurrency)
  void OnDeserialized(const Value& json) {
    RequireMembers(json, {"Inventory", "VirtualCurrency"});
    RequireAmounts(VirtualCurrency, "a balance");
  }
  /// Each balance within its range, as a login's are brought.
  static std::vector<std::string> BringIntoRange(Value& data);
};

struct GetPlayerTagsResult {
  std::vector<std::string> Tags;
  JSON_FIELDS(GetPlayerTagsResult, Tags)
  void OnDeserialized(const Value& json) { RequireMembers(json, {"Tags"}); }
};

struct GetUserDataResult {
  UserDataMap Data;
  JSON_FIELDS(GetUserDataResult, Data)
  void OnDeserialized(const Value& json) {
    RequireMembers(json, {"Data"});
    RequireSoundRecords(Data);
  }
};

struct UpdateUserDataResult {
  int DataVersion = 0;
  JSON_FIELDS(UpdateUserDataResult, DataVersion)
};

struct GetTitleDataResult {
  TextMap Data;
  JSON_FIELDS(GetTitleDataResult, Data)
  void OnDeserialized(const Value& json) { RequireMembers(json, {"Data"}); }
};

struct GetTitleNewsResult {
  std::vector<TitleNewsItem> News;
  JSON_FIELDS(GetTitleNewsResult, News)
  void OnDeserialized(const Value& json) { RequireMembers(json, {"News"}); }
};

struct GetTimeResult {
  DateTime Time;
  JSON_FIELDS(GetTimeResult, Time)
  void OnDeserialized(const Value& json) { RequireMembers(json, {"Time"}); }
};

struct ConsumeItemResult {
  std::string ItemInstanceId;
  int RemainingUses = 0;
  JSON_FIELDS(ConsumeItemResult, ItemInstanceId, RemainingUses)
};

struct ExecuteCloudScriptResult {
  Value FunctionResult; ///< Null when the function gave none.
  JSON_FIELDS(ExecuteCloudScriptResult, FunctionResult)
};

} // namespace Ferrowin
