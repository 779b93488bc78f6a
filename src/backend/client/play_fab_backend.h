#pragma once

#include <set>

#include "backend/client/backend_events.h"
#include "backend/client/function_records.h"
#include "backend/client/item_kinds.h"
#include "backend/client/play_fab_client_api.h"
#include "backend/client/play_fab_response.h"
#include "core/util/string_utils.h"
#include "core/util/type_name.h"
#include "engine/base/log.h"

namespace Ferrowin {

class IEventManager;
class IPlayFabPlatform;
class ITitleTransport;

enum class PlayFabEnv { Sandbox, Staging, Production };

struct PlayFabEnvironment {
  PlayFabEnv Environment = PlayFabEnv::Sandbox;
  std::string TitleId;
  bool IsDefault = false;
  std::string OverrideUdid;
};

/// The game's client of the backend title. It logs in, keeps what the game reads in caches, and mirrors the
/// effect of each server function into them; the title alone decides. A failure is a flag in the reply, and
/// changes no cache. Pointers into the caches last until the next reply: copy what must live longer.
class PlayFabBackend : public Entity {
 public:
  static constexpr const char* CURRENCY_SOFT = "SC";
  static constexpr const char* CURRENCY_HARD = "HC";

  PlayFabBackend(const PlayFabEnvironment& env, IEventManager& eventManager,
                 std::shared_ptr<ITitleTransport> transport);
  ~PlayFabBackend() override;

  void Initialize(const PlayFabEnvironment& env);
  IPlayFabPlatform& Platform();
  PlayFabClientApi& Api() { return *_api; }

  /// Register the client first. On success the caches are filled, the cloud save is registered as
  /// `ISaveSystem` and `OnAuthentication` is sent before the callback runs.
  void Authenticate(ResponseHandler<LoginResult> callback = {});
  /// After the login, asks again for what the data-loaded gate still waits for: the catalogue, or the
  /// inventory with the user data.
  void RequestMissingData();
  /// How many replies of a kind in a row are refused for the same cause before the title's word is taken:
  /// the first try's, and those of start-up's retries after 2, 4, 8 and 16 seconds.
  static constexpr int kRefusalsBeforeTaken = 5;

  /// Refuses, as a failed login, a reply that leaves out the save of an account that has played or holds
  /// numbers out of their range (`mended` is the reply with them brought into range). A reply spoilt once
  /// passes; one that every try brings is the title's word, and is taken, as `log.txt` then says.
  void JudgeLogin(std::optional<LoginResult>& result, std::optional<PlayFabError>& error,
                  std::optional<PlayFabClientApi::MendedLogin> mended);
  /// The title holds a save of the player's account, so a later login without it is a failed one.
  void RememberSave() const;

  // Plain calls

  /// A catalogue or an inventory refused only for numbers out of range is taken with them brought into range
  /// once that is the title's word, as a login is.
  void GetCatalog(ResponseHandler<GetCatalogItemsResult> callback = {});
  /// Until one has had an item in it, an empty inventory is asked for again up to three times, and the
  /// callback hears every reply.
  void GetUserInventory(ResponseHandler<GetUserInventoryResult> callback = {});
  /// An empty id means the player.
  void GetPlayerTags(const std::string& playerId, ResponseHandler<GetPlayerTagsResult> callback = {});
  void GetUserData(ResponseHandler<GetUserDataResult> callback = {});
  void GetUserReadOnlyData(ResponseHandler<GetUserDataResult> callback = {});
  void UpdateUserData(const TextMap& data, const std::vector<std::string>& keysToRemove,
                      ResponseHandler<UpdateUserDataResult> callback = {});
  void GetTitleData(ResponseHandler<GetTitleDataResult> callback = {});
  void GetTitleNews(ResponseHandler<GetTitleNewsResult> callback = {});
  void GetServerTime(ResponseHandler<GetTimeResult> callback = {});
  void ConsumeItem(const std::string& itemInstanceId, ResponseHandler<ConsumeItemResult> callback = {});
  void SetCatalogVersion(std::string version) { _catalogVersion = std::move(version); }

  // Server functions

  void ExecuteCloudScript(const std::string& functionName, const Value& functionParams,
                          ResponseHandler<ExecuteCloudScriptResult> callback = {});
  /// Nothing for a result that is missing or of another shape.
  template <class T>
  std::optional<CustomResponse<T>> ParseCloudFunctionResult(const Value& functionResult) const;

  /// A success is reported once the inventory has been fetched again; `OnPurchase` goes out before that.
  void PurchaseItemWithVirtualCurrency(const std::string& itemId, const std::string& virtualCurrencyId,
                                       ResponseHandler<bool> callback = {});
  /// Says nothing about the price.
  bool CanPurchaseItem(const std::string& itemId) const;
  void StartLootBoxUnlock(const std::string& itemInstanceId, int slotIndex,
                          ReplyHandler<CustomResponse<StartLootBoxUnlockResponse>> callback = {});
  /// A success is reported once the inventory has been fetched again.
  void UnlockLootBox(const std::string& itemInstanceId, int slotIndex, bool useGems,
                     ReplyHandler<CustomResponse<UnlockLootBoxResponse>> callback);
  void UnlockLootBox(const std::string& itemInstanceId, int slotIndex,
                     ReplyHandler<CustomResponse<UnlockLootBoxResponse>> callback);
  void CheckDailyReward(ReplyHandler<CustomResponse<ItemGrantResponse>> callback = {});
  void UpgradeWeapon(const std::string& itemInstanceId, ReplyHandler<UpgradeResponse> callback = {});
  void UpgradeCharacter(ReplyHandler<UpgradeResponse> callback = {});
  void SendLevelComplete(const BackendLevelData& backendLevelData,
                         ReplyHandler<LevelCompleteResponse> callback = {});
  /// Resets the account and stops the cloud save for the rest of the run.
  void ClearPlayerData();

  // Questions about the caches

  const CatalogItem* GetCatalogItem(const std::string& itemId) const;
  ItemInstance* GetItemById(const std::string& itemId);
  ItemInstance* GetItemByInstanceId(const std::string& instanceId);
  std::vector<ItemInstance> GetInventoryItemsByClass(ItemClass itemClass) const;
  std::vector<ItemInstance> GetLootBoxes() const { return GetInventoryItemsByClass(ItemClass::LootBox); }
  std::vector<ItemInstance> GetLootBoxes(ItemRarity rarity) const;
  bool HasLootBoxes() const { return !GetLootBoxes().empty(); }
  bool HasLootBoxes(ItemRarity rarity) const { return !GetLootBoxes(rarity).empty(); }
  int GetItemRank(const std::string& instanceId);
  /// By a weapon's item id, or "characterxp".
  int GetUpgradeTokens(const std::string& tokenId) const;
  int GetCharacterAttribute(const std::string& name) const;
  const TextMap& GetCharacterAttributes() const { return _characterAttributes; }
  /// 0 for a currency without a known balance.
  int Balance(const std::string& currencyId) const;
  bool HasEnoughCurrency(int cost, const std::string& currencyId) const {
    return Balance(currencyId) >= cost;
  }
  bool HasTag(const std::string& tag) const;
  bool IsDeveloper() const { return HasTag("Developer"); }
  DateTime ServerTime() const;
  /// Null while the title has sent no readable record.
  LootBoxSlotData* lootBoxSlotData();
  /// The type's default, after a log line, when the record is missing or unreadable.
  template <class T>
  T GetReadOnlyValue(const std::string& key) const;

  // Changes to the caches alone

  void UpdateLocalCharacterAttribute(const std::string& name, int value);
  void UpdateLocalCurrency(const std::string& currency, int delta);
  void SetLootBoxSlotData(LootBoxSlotData data) { _lootBoxSlotData = std::move(data); }
  template <class T>
  void SetReadOnlyValue(const std::string& key, const T& value) {
    UserReadOnlyData[key].Value = Json::Serialize(value);
  }

  /// Sends `BackendEvents::OnDataLoaded` the first time that catalogue and inventory are both there, if this
  /// build may play.
  void DataLoaded();
  /// An outdated build is shown the way to the store.
  bool CheckClientVersion();

  /// Logs the outcome of a call and passes it on.
  template <class T>
  void HandleResponse(std::optional<T> result, std::optional<PlayFabError> error,
                      const ResponseHandler<T>& callback) const;

  void Log(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogMethod(std::string_view method, bool status) const;
  void LogVariable(std::string_view message, bool value) const {
    LogVariable(message, StringUtils::BoolText(value));
  }
  template <class T>
  void LogVariable(std::string_view message, const T& value) const {
    Log(fmt::format("{}: <color=orange>{}</color>", message, value));
  }

  bool Initialized = false; ///< The data-loaded gate has been reached.
  bool IsAuthenticated = false;
  std::string UserId;
  EntityTokenResponse UserEntityToken;
  TextMap TitleData;
  std::vector<TitleNewsItem> TitleNews;
  UserDataMap UserData;
  UserDataMap UserReadOnlyData;
  std::vector<std::string> UserTags;
  std::vector<CatalogItem> CatalogItems;
  std::vector<ItemInstance> UserInventory;
  CountMap VirtualCurrency;

 private:
  template <class Result>
  void Call(const char* name, const Value::Map& request, ResponseHandler<Result> callback,
            std::function<void(const Result&)> store = {}, std::function<void()> afterwards = {},
            std::function<void()> failed = {});
  /// `mirror` gets a failed reply in place of one that is missing, unreadable or without its data, and gets
  /// it only once the caches have been read anew.
  template <class T>
  void RunFunction(const char* name, const char* logName, const Value& parameter,
                   std::function<void(const CustomResponse<T>&)> mirror);
  void RunUpgrade(const char* name, const char* logName, const Value& parameter,
                  ReplyHandler<UpgradeResponse> callback,
                  std::function<void(const TextMap& customData)> mirror);
  static Value::Map CloudScriptRequest(const std::string& functionName, const Value& functionParams);
  /// Reads anew all that a server function may change (balances, items, ratings, tokens, slots), then calls
  /// `then` once.
  void RereadAfterFailure(std::function<void()> then);
  /// Takes a reply refused only for its numbers, mended, once that is the title's word.
  template <class Result>
  void JudgeReply(const char* call, std::optional<Result>& result, std::optional<PlayFabError>& error,
                  std::optional<PlayFabClientApi::Mended<Result>> mended);
  /// Whether `what`, refused for `cause` once more, is the title's word: the same refusal has come on every
  /// try of a start, and from then on until the row breaks. `log.txt` then says what is `taken`.
  bool IsTitlesWord(const std::string& what, const std::string& cause, const std::vector<std::string>& taken);
  void OnLoggedIn(const LoginResult& login);
  void OnInventoryFetched(const ResponseHandler<GetUserInventoryResult>& callback);
  void ReportStartUpFailure(bool awaited);
  void StoreReadOnlyData(const UserDataMap& records);
  void AddToInventory(const std::vector<ItemInstance>& items);
  /// What a win leaves in the caches: coins, the level's stars and the boxes.
  struct WinTrace {
    int coins = 0;
    int stars = 0;
    std::set<std::string> boxes;
  };
  WinTrace TraceOfWin(const std::string& levelId) const;
  /// The win that the title took, as the caches read back after a failed report show it, if they do.
  std::optional<LevelCompleteResponse> TakenWin(const WinTrace& before, const WinTrace& after);
  std::string TagNamespace() const { return "title." + _environment.TitleId; }
  std::string TitleName() const { return _environment.TitleId + " " + _titleAddress; }

  IEventManager& _eventManager;
  PlayFabEnvironment _environment;
  std::string _titleAddress;
  std::unique_ptr<PlayFabClientApi> _api;
  std::unique_ptr<IPlayFabPlatform> _platform;
  bool _logging = true;
  bool _userInventoryReady = false;
  bool _catalogReady = false;
  int _userInventoryFetchTryAmount = 3;
  DateTime _serverTime;
  double _lastFetchTime = 0; ///< Real time at which `_serverTime` arrived.
  std::string _catalogVersion = "default";
  std::optional<LootBoxSlotData> _lootBoxSlotData;
  TextMap _characterAttributes;
  struct Refusals {
    std::string cause;
    int inARow = 0;
  };
  /// By what was refused, "The login" or a call's reply, while refusals come in a row.
  std::map<std::string, Refusals> _refusals;
};

template <class T>
std::optional<CustomResponse<T>> PlayFabBackend::ParseCloudFunctionResult(const Value& functionResult) const {
  if (functionResult.IsNull()) return std::nullopt;
  LogVariable("Cloud function result data", ToJson(functionResult));
  try {
    return Json::Decode<CustomResponse<T>>(functionResult);
  } catch (const JsonError& error) {
    LogError(std::string("Unreadable function result: ") + error.what());
    return std::nullopt;
  }
}

template <class T>
T PlayFabBackend::GetReadOnlyValue(const std::string& key) const {
  T value{};
  if (const auto record = UserReadOnlyData.find(key); record != UserReadOnlyData.end()) {
    Engine::Log::Guarded([&] { value = Json::Deserialize<T>(record->second.Value); });
  } else {
    LogVariable("Following key not found from UserReadOnlyData", key);
  }
  return value;
}

template <class T>
void PlayFabBackend::HandleResponse(std::optional<T> result, std::optional<PlayFabError> error,
                                    const ResponseHandler<T>& callback) const {
  constexpr bool isFlag = std::same_as<T, bool>;
  const bool success = isFlag ? !error : result.has_value();
  if (error) {
    LogError(error->GenerateErrorReport());
  } else {
    LogMethod(isFlag ? "Boolean" : SimpleTypeName(typeid(T)), true);
  }
  callback({success, std::move(result), std::move(error)});
}

} // namespace Ferrowin
