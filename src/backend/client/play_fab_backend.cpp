/*
 * Logs the player in to the title, keeps its replies in caches and answers the game's questions
 * from them. Every request here but the login goes through `Call`, which stores a good reply, runs
 * the caller's callback and then the follow-up step. The login fills most caches at once and asks
 * for the catalogue; `DataLoaded` is the gate that opens once both catalogue and inventory are
 * ready. Replies refused for their contents are counted in `_refusals`, and enough like refusals
 * in a row turn the refusal into an acceptance.
 */
#include "backend/client/play_fab_backend.h"

#include <algorithm>

#include <climits>

#include <fmt/format.h>

#include "backend/client/account_history.h"
#include "backend/client/backend_extensions.h"
#include "backend/client/force_update_data.h"
#include "backend/client/play_fab_client_api.h"
#include "backend/client/play_fab_platform.h"
#include "backend/data/build_number_container.h"
#include "backend/economy/wallet.h"
#include "backend/save/save_system_backend.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

constexpr std::string_view kLogPrefix = "<color=lime><b>[BACKEND]</b></color> ";
constexpr float kSaveIntervalSeconds = 10;

// `field` is a pointer to the member that is compared with `id`. Returns a pointer to the first
// match inside `items` itself, or null; it is const when `items` is.
template <class Items, class Field>
auto* FindBy(Items& items, Field field, const std::string& id) {
  const auto found = std::ranges::find(items, id, field);
  return found == items.end() ? nullptr : &*found;
}

} // namespace

// `_titleAddress` is declared before `_api` in the class, so the address is read before the
// transport is moved away. Swapping the two members would read from an empty pointer.
PlayFabBackend::PlayFabBackend(const PlayFabEnvironment& env, IEventManager& eventManager,
                               std::shared_ptr<ITitleTransport> transport)
    : _eventManager(eventManager),
      _titleAddress(transport->Address()),
      _api(std::make_unique<PlayFabClientApi>(std::move(transport))) {
  Initialize(env);
}

// Defined here because the header only forward-declares IPlayFabPlatform, and a unique_ptr needs
// the whole type to delete it.
PlayFabBackend::~PlayFabBackend() = default;

void PlayFabBackend::Initialize(const PlayFabEnvironment& env) {
  _environment = env;
  _api->TitleId = env.TitleId;
}

IPlayFabPlatform& PlayFabBackend::Platform() {
  if (!_platform) _platform = std::make_unique<PlayFabPlatformAndroid>(*this);
  return *_platform;
}

void PlayFabBackend::Authenticate(ResponseHandler<LoginResult> callback) {
  // Either way `OnAuthentication` goes out before the callback: here after a failure, at the end
  // of OnLoggedIn's cache filling after a success.
  const auto finish = [this, callback](const PlayFabResponse<LoginResult>& response) {
    if (response.Success) {
      OnLoggedIn(*response.Data);
    } else {
      _eventManager.Send(OnAuthentication{false});
    }
    callback(response);
  };
  Platform().Authenticate({this, finish});
}

// The caches, `UserId` among them, are filled before anything that reads them: RememberSave and
// GetPlayerTags use the id, and listeners of `OnAuthentication` may ask for any of it.
void PlayFabBackend::OnLoggedIn(const LoginResult& login) {
  GetCatalog();
  LogVariable("Logged in as", login.PlayFabId);
  IsAuthenticated = true;
  UserId = login.PlayFabId;
  UserEntityToken = login.EntityToken;
  UserInventory = login.InfoResultPayload.UserInventory;
  VirtualCurrency = login.InfoResultPayload.UserVirtualCurrency;
  UserData = login.InfoResultPayload.UserData;
  TitleData = login.InfoResultPayload.TitleData;
  StoreReadOnlyData(login.InfoResultPayload.UserReadOnlyData);

  const auto saveSystem = std::make_shared<SaveSystemBackend>(kSaveIntervalSeconds, true);
  RegisterService<ISaveSystem>(saveSystem);
  // Only a save with text in it counts. Once remembered, a later login that lacks it is refused by
  // JudgeLogin.
  if (const auto save = UserData.find("SaveData"); save != UserData.end() && !save->second.Value.empty())
    RememberSave();
  Wallet::TakePayments(*this, true);
  GetPlayerTags(UserId);
  _eventManager.Send(OnAuthentication{true});
  // A new account may not have been given its first items yet, so start-up fetches the inventory again.
  if (!login.NewlyCreated && !saveSystem->IsNewSave) _userInventoryReady = true;
  // Opens the gate only if the catalogue is already there; otherwise the catalogue's or the
  // inventory's reply calls this again.
  DataLoaded();
}

// Collects each reason to refuse the login in `refused`, and in `taken` what accepting it would
// mean. With no reason the reply stands as it came, be it a success or a plain failure. With one,
// it becomes an error until IsTitlesWord accepts it.
void PlayFabBackend::JudgeLogin(std::optional<LoginResult>& result, std::optional<PlayFabError>& error,
                                std::optional<PlayFabClientApi::MendedLogin> mended) {
  std::vector<std::string> refused, taken;
  // The mended login takes the result's place already here, so that the check against the
  // account's history below covers it as well.
  if (error && mended) {
    refused.push_back(error->ErrorMessage);
    taken = std::move(mended->changes);
    result = std::move(mended->result);
  }
  if (result) {
    if (const auto contradiction = AccountHistory::FindContradiction(*result, TitleName())) {
      refused.push_back(contradiction->cause);
      taken.push_back(contradiction->taken);
    }
  }
  constexpr const char* kWhat = "The login";
  // A login that failed for another cause, such as a lost connection, also ends up here: its error
  // stays, and the row of refusals starts over.
  if (refused.empty()) {
    _refusals.erase(kWhat);
    return;
  }
  // Both reasons form one cause, so "A" followed by "A; B" counts as a new row.
  const std::string cause = fmt::format("{}", fmt::join(refused, "; "));
  if (IsTitlesWord(kWhat, cause, taken)) {
    error.reset();
    return;
  }
  // The result must go as well as the error be set, since `Call` and HandleResponse take a present
  // result for a success.
  result.reset();
  error = PlayFabError{502, "BadGateway", cause, {}};
}

template <class Result>
void PlayFabBackend::JudgeReply(const char* call, std::optional<Result>& result,
                                std::optional<PlayFabError>& error,
                                std::optional<PlayFabClientApi::Mended<Result>> mended) {
  const std::string what = fmt::format("The {} reply", call);
  // A good reply, or a failure that mending cannot cure, breaks the row.
  if (!error || !mended) {
    _refusals.erase(what);
    return;
  }
  // Until the row is long enough the original error stays, and the caller sees a failed call.
  if (!IsTitlesWord(what, error->ErrorMessage, mended->changes)) return;
  result = std::move(mended->result);
  error.reset();
}

// Counts refusals of `what` in a row for the same cause. With a limit of 5, four refusals for A
// return false and the fifth true, as does each further one, since the count is not reset here. A,
// A, B leaves it at 1.
bool PlayFabBackend::IsTitlesWord(const std::string& what, const std::string& cause,
                                  const std::vector<std::string>& taken) {
  Refusals& refusals = _refusals[what];
  refusals.inARow = cause == refusals.cause ? refusals.inARow + 1 : 1;
  refusals.cause = cause;
  if (refusals.inARow < kRefusalsBeforeTaken) return false;
  Engine::Log::Warn("{} was refused {} times in a row: {}. It is the title's word, and is taken: {}.", what,
                    refusals.inARow, cause, fmt::join(taken, "; "));
  return true;
}

void PlayFabBackend::RememberSave() const { AccountHistory::RememberSave(TitleName(), UserId); }

// Replaces the records and drops what was decoded from the old ones. The slots are decoded again
// when next asked for. Character attributes stay as they were if the new records have none, but
// become empty if theirs cannot be read.
void PlayFabBackend::StoreReadOnlyData(const UserDataMap& records) {
  UserReadOnlyData = records;
  _lootBoxSlotData.reset();
  if (records.contains("CharacterAttributes")) {
    _characterAttributes = GetReadOnlyValue<TextMap>("CharacterAttributes");
  }
}

void PlayFabBackend::DataLoaded() {
  if (Initialized || !_userInventoryReady || !_catalogReady) return;
  // Set before the version check, so an outdated build is shown the dialog once and `OnDataLoaded`
  // is not sent by later calls.
  Initialized = true;
  if (CheckClientVersion()) _eventManager.SendEnum(BackendEvents::OnDataLoaded);
}

bool PlayFabBackend::CheckClientVersion() {
  const auto container = Resources::Load<BuildNumberContainer>(BuildNumberContainer::kResource);
  // Without a readable build number there is nothing to compare, and the build may play.
  const std::optional<int> build =
      container ? Json::TryDeserialize<int>(container->buildNumber) : std::nullopt;
  const auto text = TitleData.find("ForceUpdateData");
  if (text == TitleData.end() || !build) return true;

  // A rule that cannot be read locks nobody out.
  const auto rule = Json::TryDeserialize<ForceUpdateData>(text->second);
  // The minimum itself may play: with MinimumGameVersion 120, build 120 passes and 119 gets the
  // dialog.
  if (!rule || !rule->Enabled || *build >= rule->MinimumGameVersion) return true;
  // The address is copied into the handler, because the button may be pressed after `rule` is
  // gone.
  const auto openStore = [url = rule->UpdateUrl()] {
    Engine::Log::Info("Open update screen");
    Engine::Platform::OpenAddress(url);
  };
  Engine::Platform::ShowDialog(
      {.title = rule->Title, .message = rule->Message, .positiveLabel = rule->CTA, .onPositive = openStore});
  return false;
}

// The order for a success is `store`, `callback`, `afterwards`, so the callback finds the caches
// already updated and follow-up signals come last. A failure runs `callback` and then `failed`,
// and stores nothing. The handlers are captured by value, as the reply may arrive after this
// returns.
template <class Result>
void PlayFabBackend::Call(const char* name, const Value::Map& request, ResponseHandler<Result> callback,
                          std::function<void(const Result&)> store, std::function<void()> afterwards,
                          std::function<void()> failed) {
  _api->Call<Result>(
      name, request,
      [=, this](std::optional<Result> result, std::optional<PlayFabError> error,
                std::optional<PlayFabClientApi::Mended<Result>> mended) {
        if constexpr (Mendable<Result>) JudgeReply(name, result, error, std::move(mended));
        // Taken now, because `result` is moved away before the last two checks.
        const bool success = result.has_value();
        if (success && store) store(*result);
        // A faulty callback must not keep the signals that follow from going out.
        Engine::Log::Guarded([&] { HandleResponse(std::move(result), std::move(error), callback); });
        if (success && afterwards) afterwards();
        if (!success && failed) failed();
      });
}

void PlayFabBackend::GetCatalog(ResponseHandler<GetCatalogItemsResult> callback) {
  Call<GetCatalogItemsResult>(
      "GetCatalogItems", {{"CatalogVersion", _catalogVersion}}, callback,
      [this](const auto& result) { CatalogItems = result.Catalog; },
      [this] {
        // Listeners hear of the new catalogue before DataLoaded can announce that all data is
        // there.
        _eventManager.SendEnum(BackendEvents::OnCatalogUpdated);
        _catalogReady = true;
        DataLoaded();
      },
      [this] { ReportStartUpFailure(!_catalogReady); });
}

void PlayFabBackend::GetUserInventory(ResponseHandler<GetUserInventoryResult> callback) {
  Call<GetUserInventoryResult>(
      "GetUserInventory", {}, callback,
      [this](const auto& result) {
        UserInventory = result.Inventory;
        VirtualCurrency = result.VirtualCurrency;
      },
      [this, callback] { OnInventoryFetched(callback); },
      [this] { ReportStartUpFailure(!_userInventoryReady); });
}

// `awaited` says whether the gate still lacks what this call was to bring. A failed refresh of
// data that is already there sends no signal; its callback alone hears of it.
void PlayFabBackend::ReportStartUpFailure(bool awaited) {
  if (awaited && !Initialized) _eventManager.SendEnum(BackendEvents::OnStartUpDataFailed);
}

void PlayFabBackend::RequestMissingData() {
  if (!_catalogReady) GetCatalog();
  // A returning account's login has already set this, so only the catalogue can be missing then.
  // Otherwise the user data is fetched again along with the inventory.
  if (_userInventoryReady) return;
  GetUserData();
  GetUserReadOnlyData();
  GetUserInventory();
}

// The count starts at 3. Empty replies lower it to 2, 1 and 0, each asking again, and a fourth
// empty one is accepted as the true state. A reply with items sets it to 0, so later empty ones
// are accepted at once. `OnInventoryUpdated` goes out for each reply.
void PlayFabBackend::OnInventoryFetched(const ResponseHandler<GetUserInventoryResult>& callback) {
  _eventManager.SendEnum(BackendEvents::OnInventoryUpdated);
  if (!UserInventory.empty()) {
    Log(fmt::format("Userinventory has {0} items", UserInventory.size()));
    _userInventoryFetchTryAmount = 0;
  }
  if (_userInventoryFetchTryAmount <= 0) {
    _userInventoryReady = true;
    DataLoaded();
  } else {
    Log(fmt::format("Fetching again, attempts left: {0}", --_userInventoryFetchTryAmount));
    GetUserInventory(callback);
  }
}

void PlayFabBackend::GetPlayerTags(const std::string& playerId,
                                   ResponseHandler<GetPlayerTagsResult> callback) {
  const std::string id = playerId.empty() ? UserId : playerId;
  Call<GetPlayerTagsResult>("GetPlayerTags", {{"PlayFabId", id}, {"Namespace", TagNamespace()}}, callback,
                            [this, id](const auto& result) {
                              // Another player's tags reach only the callback; the cache holds the
                              // player's own.
                              if (id != UserId) return;
                              UserTags = result.Tags;
                              _eventManager.SendEnum(BackendEvents::OnPlayerTagsUpdated);
                            });
}

void PlayFabBackend::GetUserData(ResponseHandler<GetUserDataResult> callback) {
  Call<GetUserDataResult>("GetUserData", {}, callback,
                          [this](const auto& result) { UserData = result.Data; });
}

void PlayFabBackend::GetUserReadOnlyData(ResponseHandler<GetUserDataResult> callback) {
  Call<GetUserDataResult>("GetUserReadOnlyData", {}, callback, [this](const auto& result) {
    StoreReadOnlyData(result.Data);
    // Comes after the records are stored, in the same order as at the login.
    Wallet::TakePayments(*this, true);
  });
}

// Leaves the `UserData` cache as it is; GetUserData brings the change in.
void PlayFabBackend::UpdateUserData(const TextMap& data, const std::vector<std::string>& keysToRemove,
                                    ResponseHandler<UpdateUserDataResult> callback) {
  Call("UpdateUserData", {{"Data", Json::Encode(data)}, {"KeysToRemove", Json::Encode(keysToRemove)}},
       callback);
}

void PlayFabBackend::GetTitleData(ResponseHandler<GetTitleDataResult> callback) {
  Call<GetTitleDataResult>("GetTitleData", {}, callback,
                           [this](const auto& result) { TitleData = result.Data; });
}

void PlayFabBackend::GetTitleNews(ResponseHandler<GetTitleNewsResult> callback) {
  Call<GetTitleNewsResult>("GetTitleNews", {}, callback,
                           [this](const auto& result) { TitleNews = result.News; });
}

void PlayFabBackend::GetServerTime(ResponseHandler<GetTimeResult> callback) {
  Call<GetTimeResult>("GetTime", {}, callback, [this](const auto& result) {
    // The two values belong together: ServerTime adds the real time passed since `_lastFetchTime`.
    _serverTime = result.Time;
    _lastFetchTime = Time::RealNow();
  });
}

// Uses up one of the item, and leaves the cached inventory as it is until the next fetch.
void PlayFabBackend::ConsumeItem(const std::string& itemInstanceId,
                                 ResponseHandler<ConsumeItemResult> callback) {
  Call("ConsumeItem", {{"ItemInstanceId", itemInstanceId}, {"ConsumeCount", 1}}, callback);
}

void PlayFabBackend::ExecuteCloudScript(const std::string& functionName, const Value& functionParams,
                                        ResponseHandler<ExecuteCloudScriptResult> callback) {
  Call("ExecuteCloudScript", CloudScriptRequest(functionName, functionParams), callback);
}

Value::Map PlayFabBackend::CloudScriptRequest(const std::string& functionName, const Value& functionParams) {
  Value::Map request = {{"FunctionName", functionName}, {"GeneratePlayStreamEvent", true}};
  // A null parameter is left out of the request instead of being sent as null.
  if (!functionParams.IsNull()) request.emplace_back("FunctionParameter", functionParams);
  return request;
}

const CatalogItem* PlayFabBackend::GetCatalogItem(const std::string& itemId) const {
  return FindBy(CatalogItems, &CatalogItem::ItemId, itemId);
}

// Several instances may share an item id; this gives the first in the inventory's order.
// GetItemByInstanceId picks out a particular one.
ItemInstance* PlayFabBackend::GetItemById(const std::string& itemId) {
  return FindBy(UserInventory, &ItemInstance::ItemId, itemId);
}

ItemInstance* PlayFabBackend::GetItemByInstanceId(const std::string& instanceId) {
  return FindBy(UserInventory, &ItemInstance::ItemInstanceId, instanceId);
}

// Gives copies, so a change made to them does not reach the cache.
std::vector<ItemInstance> PlayFabBackend::GetInventoryItemsByClass(ItemClass itemClass) const {
  std::vector<ItemInstance> items;
  std::ranges::copy_if(UserInventory, std::back_inserter(items), [&](const ItemInstance& item) {
    return BackendExtensions::HasClass(item, itemClass);
  });
  return items;
}

// The rarity comes from the combined custom data, which is worked out anew for each box on each
// call.
std::vector<ItemInstance> PlayFabBackend::GetLootBoxes(ItemRarity rarity) const {
  std::vector<ItemInstance> boxes = GetLootBoxes();
  std::erase_if(
      boxes, [&](const auto& box) { return BackendExtensions::GetCombinedCustomData(box).Rarity != rarity; });
  return boxes;
}

// An unknown instance gives 0, just like an item of rank 0.
int PlayFabBackend::GetItemRank(const std::string& instanceId) {
  const ItemInstance* item = GetItemByInstanceId(instanceId);
  return item ? BackendExtensions::GetCombinedCustomData(*item).Rank : 0;
}

// Decodes the whole record on each call. The brackets act on that temporary map, so an unknown
// token gives 0 and adds nothing to the cache.
int PlayFabBackend::GetUpgradeTokens(const std::string& tokenId) const {
  return GetReadOnlyValue<CountMap>("UpgradeTokens")[tokenId];
}

// Attributes are kept as text: "7" gives 7, while a missing or unreadable one gives 0.
int PlayFabBackend::GetCharacterAttribute(const std::string& name) const {
  const auto text = _characterAttributes.find(name);
  return text == _characterAttributes.end() ? 0 : Json::TryDeserialize<int>(text->second).value_or(0);
}

int PlayFabBackend::Balance(const std::string& currencyId) const {
  const auto balance = VirtualCurrency.find(currencyId);
  return balance == VirtualCurrency.end() ? 0 : balance->second;
}

// The title sends full tag names, so for title id "AB12" the tag "Developer" is looked up as
// "title.AB12.Developer".
bool PlayFabBackend::HasTag(const std::string& tag) const {
  return std::ranges::count(UserTags, TagNamespace() + "." + tag) > 0;
}

// If the reply said 12:00:00 at real time 50, a call at 80 gives 12:00:30, without another
// request.
DateTime PlayFabBackend::ServerTime() const {
  return _serverTime + FromSeconds(Time::RealNow() - _lastFetchTime);
}

// Decoded on first use and kept until StoreReadOnlyData drops it or SetLootBoxSlotData replaces
// it. A missing or unreadable record is not remembered as such, so each call tries, and logs,
// again.
LootBoxSlotData* PlayFabBackend::lootBoxSlotData() {
  if (!_lootBoxSlotData) _lootBoxSlotData = GetReadOnlyValue<std::optional<LootBoxSlotData>>("LootBoxData");
  return _lootBoxSlotData ? &*_lootBoxSlotData : nullptr;
}

// Written as text, the form that GetCharacterAttribute parses. The next records with
// "CharacterAttributes" overwrite it.
void PlayFabBackend::UpdateLocalCharacterAttribute(const std::string& name, int value) {
  _characterAttributes[name] = std::to_string(value);
}

void PlayFabBackend::UpdateLocalCurrency(const std::string& currency, int delta) {
  // The sum is made in 64 bits and then clamped, as an int could overflow: 2,147,483,000 + 1,000
  // becomes 2,147,483,647. A currency without a balance starts from 0, and the result may be
  // negative.
  VirtualCurrency[currency] = int(std::clamp<int64_t>(int64_t{Balance(currency)} + delta, INT_MIN, INT_MAX));
  _eventManager.SendEnum(BackendEvents::OnInventoryUpdated);
}

void PlayFabBackend::Log(std::string_view message) const {
  if (_logging) Engine::Log::Info("{}{}", kLogPrefix, message);
}

void PlayFabBackend::LogError(std::string_view message) const {
  if (_logging) Engine::Log::Error("{}{}", kLogPrefix, message);
}

void PlayFabBackend::LogMethod(std::string_view method, bool status) const {
  Log(fmt::format("{} {}", method, status ? "succeed" : "failed"));
}

} // namespace Ferrowin
