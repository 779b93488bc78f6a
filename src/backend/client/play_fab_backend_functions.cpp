// The client's side of the server functions: what each sends, and how its reply is mirrored into the caches.

#include "backend/client/account_history.h"
#include "backend/client/backend_extensions.h"

#include <algorithm>

#include "backend/client/play_fab_backend.h"
#include "backend/client/play_fab_client_api.h"
#include "backend/economy/loot_box.h"
#include "backend/economy/wallet.h"
#include "backend/save/save_system_backend.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"

namespace Ferrowin {
namespace {

/// The HTTP code of a title's own failure, as against a connection's or an unreadable reply's.
constexpr int kTitleFailure = 500;

} // namespace

// Sends one function call and boils every outcome down to a single CustomResponse for mirror. On
// success mirror runs straight away; on failure it runs only after the caches have been read
// again, so it has to test Success before it touches Data.
template <class T>
void PlayFabBackend::RunFunction(const char* name, const char* logName, const Value& parameter,
                                 std::function<void(const CustomResponse<T>&)> mirror) {
  const auto read = [=, this](const PlayFabResponse<ExecuteCloudScriptResult>& call) {
    CustomResponse<T> reply;
    if (call.Error) {
      // The title's own failure says why; the others are a connection's, or a reply that did not read.
      if (call.Error->HttpCode == kTitleFailure) reply.Message = call.Error->ErrorMessage;
    } else if (const auto parsed = ParseCloudFunctionResult<T>(call.Data->FunctionResult)) {
      reply = *parsed;
      // A Value reply is one whose data the callers here ignore. An empty Value is filled in so
      // that a bare success still passes the data check below.
      if constexpr (std::same_as<T, Value>) {
        if (!reply.Data) reply.Data.emplace(); // nothing is read from it
      }
      if (reply.Success && !reply.Data) LogError(fmt::format("{} gave no data", name));
    }
    // Data stays empty after a call error or an unparsed result, so both end as failures here, and
    // so does a Success that came without data. Mirrors rely on this when they dereference Data
    // after testing Success alone.
    reply.Success = reply.Success && reply.Data;
    if (logName) LogMethod(logName, reply.Success);
    if (reply.Success) return mirror(reply);
    // The reply may have been lost after the title acted, so the screen waits until the caches hold what the
    // title holds.
    RereadAfterFailure([=] { mirror(reply); });
  };
  _api->Call<ExecuteCloudScriptResult>(
      "ExecuteCloudScript", CloudScriptRequest(name, parameter),
      [=, this](std::optional<ExecuteCloudScriptResult> result, std::optional<PlayFabError> error, auto) {
        HandleResponse<ExecuteCloudScriptResult>(std::move(result), std::move(error), {this, read});
      });
}

// Reads the read-only data first and the inventory from within its handler, so `then` sees the
// outcome of both reads. Both handlers are owned by this backend, and nothing runs once it is
// destroyed.
void PlayFabBackend::RereadAfterFailure(std::function<void()> then) {
  const auto once = std::make_shared<std::function<void()>>(std::move(then));
  // The shared function is emptied before it is called, so a handler that fires twice, or again
  // from inside `then`, still runs it once.
  const auto finish = [once](const auto&) {
    if (*once) std::exchange(*once, nullptr)();
  };
  GetUserReadOnlyData({this, [this, finish](const auto&) { GetUserInventory({this, finish}); }});
}

void PlayFabBackend::PurchaseItemWithVirtualCurrency(const std::string& itemId,
                                                     const std::string& virtualCurrencyId,
                                                     ResponseHandler<bool> callback) {
  // An item outside the catalogue is turned down without a call to the title. The callback still
  // gets an error, and the event goes out with an empty id.
  if (!GetCatalogItem(itemId)) {
    HandleResponse<bool>(false, PlayFabError{.HttpCode = 404, .ErrorMessage = "Item not found"}, callback);
    _eventManager.Send(OnPurchase{false, ""});
    return;
  }
  const Value::Map parameter = {{"ItemId", itemId}, {"Currency", virtualCurrencyId}};
  RunFunction<Value>("PurchaseItem", "PurchaseItem", parameter, [=, this](const auto& reply) {
    if (reply.Success) {
      // The title's reply carries no items that are used here, so the inventory is read again and
      // the buyer hears back only after that. The event below does not wait for the read.
      GetUserInventory(
          {this, [=, this](const auto&) { HandleResponse<bool>(true, std::nullopt, callback); }});
    } else {
      HandleResponse<bool>(false, PlayFabError{.ErrorMessage = reply.Message}, callback);
    }
    _eventManager.Send(OnPurchase{reply.Success, itemId});
  });
}

// Answers only whether the item is in the catalogue and not a second copy of a unique one. Price
// and balance play no part, and an owned item without the "unique" tag may be bought again.
bool PlayFabBackend::CanPurchaseItem(const std::string& itemId) const {
  const CatalogItem* item = GetCatalogItem(itemId);
  return item && !(std::ranges::count(item->Tags, "unique") > 0 && BackendExtensions::IsOwned(*item));
}

void PlayFabBackend::StartLootBoxUnlock(const std::string& itemInstanceId, int slotIndex,
                                        ReplyHandler<CustomResponse<StartLootBoxUnlockResponse>> callback) {
  // Copies the start of the unlock into the caches without another read. A negative slotIndex
  // becomes a huge size_t and fails the range check, as does one past the end, and the box's own
  // data is still updated.
  const auto mirror = [=, this](int64_t unlocksAt) {
    if (LootBoxSlotData* data = lootBoxSlotData(); data && size_t(slotIndex) < data->Slots.size()) {
      data->Slots[slotIndex] = itemInstanceId;
    }
    if (ItemInstance* box = GetItemByInstanceId(itemInstanceId)) {
      // SetCustomData is given the whole set, so the current values are fetched first and one
      // constant is changed in them. The time is kept as decimal text, so 5000 becomes "5000".
      CustomData data = BackendExtensions::GetCombinedCustomData(*box);
      data.Constants[kUnlocksAt] = std::to_string(unlocksAt);
      BackendExtensions::SetCustomData(*box, data);
    }
  };
  const Value::Map parameter = {{"SlotIndex", slotIndex}, {"ItemInstanceId", itemInstanceId}};
  RunFunction<StartLootBoxUnlockResponse>("UnlockContainer", "UnlockContainer", parameter,
                                          [=](const auto& reply) {
                                            if (reply.Success) mirror(reply.Data->UnlocksAt());
                                            callback(reply);
                                          });
}

// Calls the same title function as StartLootBoxUnlock, told apart by the two gem members in the
// parameter.
void PlayFabBackend::UnlockLootBox(const std::string& itemInstanceId, int slotIndex, bool useGems,
                                   ReplyHandler<CustomResponse<UnlockLootBoxResponse>> callback) {
  const ItemInstance* item = GetItemByInstanceId(itemInstanceId);
  // The handler keeps this copy, so the price taken off the local balance is the very one that was
  // sent, whatever happens to the instance meanwhile. An unknown id gives a default LootBox.
  const LootBox box = item ? BackendExtensions::ToLootBox(*item) : LootBox();
  const Value::Map parameter = {{"SlotIndex", slotIndex},
                                {"ItemInstanceId", itemInstanceId},
                                {"UseGems", useGems},
                                {"GemAmount", box.UnlockGemPrice()}};
  RunFunction<UnlockLootBoxResponse>(
      "UnlockContainer", "UnlockContainer", parameter, [=, this](const auto& reply) {
        if (!reply.Success) return callback(reply);
        // Runs only after a success: a failed unlock has already returned, with no gems taken
        // locally. At a price of 30 the balance changes by -30.
        if (useGems) UpdateLocalCurrency(CURRENCY_HARD, -box.UnlockGemPrice());
        if (reply.Data->Tokens) SetReadOnlyValue("UpgradeTokens", *reply.Data->Tokens);
        // The slot is found by the box's id, not by slotIndex, so a box that sits in another slot
        // is cleared as well.
        if (LootBoxSlotData* data = lootBoxSlotData()) std::ranges::replace(data->Slots, itemInstanceId, "");
        GetUserInventory({this, [callback, reply](const auto&) { callback(reply); }});
      });
}

void PlayFabBackend::UnlockLootBox(const std::string& itemInstanceId, int slotIndex,
                                   ReplyHandler<CustomResponse<UnlockLootBoxResponse>> callback) {
  UnlockLootBox(itemInstanceId, slotIndex, false, std::move(callback));
}

// The granted items are appended from the reply itself, with no inventory read. The callback runs
// on failure too.
void PlayFabBackend::CheckDailyReward(ReplyHandler<CustomResponse<ItemGrantResponse>> callback) {
  RunFunction<ItemGrantResponse>("CheckDailyReward", "DailyRewardSucceed", {}, [=, this](const auto& reply) {
    if (reply.Success) {
      AddToInventory(reply.Data->ItemGrantResults);
      _eventManager.SendEnum(BackendEvents::OnInventoryUpdated);
    }
    callback(reply);
  });
}

// Shared by both upgrades; mirror stores the part that differs. A failure reaches the callback as
// a bare response with Success false, without the title's message, and mirror is skipped.
void PlayFabBackend::RunUpgrade(const char* name, const char* logName, const Value& parameter,
                                ReplyHandler<UpgradeResponse> callback,
                                std::function<void(const TextMap&)> mirror) {
  RunFunction<UpgradeResponse>(name, logName, parameter, [=, this](const auto& reply) {
    if (!reply.Success) return callback(UpgradeResponse{.Success = false});
    // The reply holds the balance that is left, not the cost, so it is assigned: 500 with a reply
    // of 350 becomes 350. It is set before mirror, which sends the update event.
    VirtualCurrency[CURRENCY_SOFT] = reply.Data->VirtualCurrencyBalance;
    mirror(reply.Data->CustomData);
    SetReadOnlyValue("UpgradeTokens", reply.Data->UpgradeTokens);
    callback(*reply.Data);
  });
}

void PlayFabBackend::UpgradeWeapon(const std::string& itemInstanceId,
                                   ReplyHandler<UpgradeResponse> callback) {
  const Value::Map parameter = {{"ItemInstanceId", itemInstanceId}};
  RunUpgrade("UpgradeWeapon", "UpgradeWeaponCompleted", parameter, callback,
             [=, this](const TextMap& customData) {
               if (ItemInstance* weapon = GetItemByInstanceId(itemInstanceId)) {
                 LogVariable("DATA", Json::Serialize(weapon->CustomData));
                 LogVariable("DATA GET", Json::Serialize(customData));
                 // The reply replaces the whole map, so a key that it lacks is gone from the
                 // weapon.
                 weapon->CustomData = customData;
                 LogVariable("DATA SET", Json::Serialize(weapon->CustomData));
               }
               _eventManager.SendEnum(BackendEvents::OnInventoryUpdated);
             });
}

void PlayFabBackend::UpgradeCharacter(ReplyHandler<UpgradeResponse> callback) {
  RunUpgrade("UpgradeCharacter", "UpgradeCharacterCompleted", Value::Map(), callback,
             [this](const TextMap& attributes) {
               _characterAttributes = attributes;
               _eventManager.SendEnum(BackendEvents::OnCharacterUpdated);
             });
}

void PlayFabBackend::SendLevelComplete(const BackendLevelData& backendLevelData,
                                       ReplyHandler<LevelCompleteResponse> callback) {
  const Value::Map parameter = {{"LevelData", Json::Encode(backendLevelData)}};
  // Has to be taken before the call, since a failure overwrites the caches and the comparison
  // needs the state before the win.
  const WinTrace before = TraceOfWin(backendLevelData.LevelId);
  RunFunction<LevelCompleteResponse>(
      "LevelComplete", "SendLevelComplete", parameter, [=, this](const auto& reply) {
        LevelCompleteResponse result = reply.Data.value_or(LevelCompleteResponse());
        result.Success = reply.Success;
        if (!result.Success) {
          result.Error = reply.Message;
          // The caches hold what the title holds by now: a win that shows there was taken.
          if (auto taken = TakenWin(before, TraceOfWin(backendLevelData.LevelId))) {
            // Replaces the whole result, including the Error set above. With a best of 3 stars, no
            // improvement and one bullet left, the rating is min(3, 1 + 1) = 2; five bullets are
            // clamped to 2 and give 3.
            result = *taken;
            // The title keeps the best rating only; one that it did not improve was this play's at most, and
            // the shots left earn a star each.
            if (!result.Improved)
              result.Rating = std::min(result.Rating, std::clamp(backendLevelData.Bullets, 0, 2) + 1);
          }
        }
        auto ratings = GetReadOnlyValue<CountMap>("LevelRatings");
        // A win recovered by TakenWin is left out, because its boxes and coins came with the read.
        // Going from 100 to 150 coins and adding the 50 again would show 200.
        if (result.Success && reply.Success) {
          AddToInventory(result.LootBoxes);
          UpdateLocalCurrency(CURRENCY_SOFT, result.Money);
          _eventManager.SendEnum(BackendEvents::OnInventoryUpdated);
          if (result.Improved) ratings[backendLevelData.LevelId] = result.Rating;
          Wallet::PayForWin(*this, result.Money); // the win screen counts the coins up as they fly
        }
        // Runs after a failure as well; then the map is the one just read, written back unchanged,
        // and listeners hear of it.
        SetReadOnlyValue("LevelRatings", ratings);
        _eventManager.Send(OnLevelRatingsUpdated{ratings});
        callback(result);
      });
}

void PlayFabBackend::ClearPlayerData() {
  if (auto* cloudSave = dynamic_cast<SaveSystemBackend*>(TryGetService<ISaveSystem>()))
    cloudSave->disableSync = true;
  // Before the call, since its reply may be lost after the title has reset the account.
  AccountHistory::Forget(TitleName());
  // No log name is given because the mirror logs the outcome itself. Syncing stays disabled here
  // even if the reset fails.
  RunFunction<Value>("ResetPlayerData", nullptr, {}, [this](const auto& reply) {
    LogVariable("Clear player data", reply.Success);
    Log("Please restart the game to reset local data");
  });
}

// Copies the coins, the level's stars and the box ids out of the caches, so a later read cannot
// alter the trace. An account without ratings counts as an empty map.
PlayFabBackend::WinTrace PlayFabBackend::TraceOfWin(const std::string& levelId) const {
  WinTrace trace{.coins = Balance(CURRENCY_SOFT)};
  const auto ratings =
      UserReadOnlyData.contains("LevelRatings") ? GetReadOnlyValue<CountMap>("LevelRatings") : CountMap();
  if (const auto stars = ratings.find(levelId); stars != ratings.end()) trace.stars = stars->second;
  for (const ItemInstance& box : GetLootBoxes()) trace.boxes.insert(box.ItemInstanceId);
  return trace;
}

// Any one sign is enough: more coins, a new box or more stars. From 100 to 150 coins at an
// unchanged 2 stars gives Money 50, Rating 2 and Improved false.
std::optional<LevelCompleteResponse> PlayFabBackend::TakenWin(const WinTrace& before, const WinTrace& after) {
  std::vector<ItemInstance> boxes;
  // The boxes come from the live cache because a trace holds only ids, so this must run while the
  // caches still match `after`.
  for (const ItemInstance& box : GetLootBoxes()) {
    if (!before.boxes.contains(box.ItemInstanceId)) boxes.push_back(box);
  }
  // Coins may have dropped while a new box still proves the win: 100 to 80 gives -20, which is
  // paid and reported as 0.
  const int64_t coins = int64_t{after.coins} - before.coins;
  if (coins <= 0 && boxes.empty() && after.stars <= before.stars) return std::nullopt;
  Log("SendLevelComplete failed, but the title took the win");
  // A title that keeps "Credits" has paid the wallet with the read; one that keeps none pays it here.
  if (!UserReadOnlyData.contains("Credits")) Wallet::PayForWin(*this, std::max<int64_t>(coins, 0));
  return LevelCompleteResponse{.Rating = after.stars,
                               .Improved = after.stars > before.stars,
                               .Money = int(std::max<int64_t>(coins, 0)),
                               .LootBoxes = boxes,
                               .Success = true};
}

// Appends without looking for duplicates, so it suits items from a reply and not ones that an
// inventory read has already brought.
void PlayFabBackend::AddToInventory(const std::vector<ItemInstance>& items) {
  UserInventory.insert(UserInventory.end(), items.begin(), items.end());
}

} // namespace Ferrowin
