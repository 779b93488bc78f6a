#pragma once

#include "backend/client/client_models.h"

/// The parameters and replies of the server functions, and the records that those keep.
namespace Ferrowin {

/// What every server function answers. `Data` is there whenever `Success` is true.
template <class T>
struct CustomResponse {
  bool Success = false;
  std::optional<T> Data;
  int ErrorCode = 0;
  std::string Message;
  JSON_FIELDS(CustomResponse, Success, Data, ErrorCode, Message)
};

struct ItemGrantResponse {
  std::vector<ItemInstance> ItemGrantResults;
  JSON_FIELDS(ItemGrantResponse, ItemGrantResults)
};

struct StartLootBoxUnlockResponse {
  std::string Constants; ///< JSON text of a map of texts.
  JSON_FIELDS(StartLootBoxUnlockResponse, Constants)
  void OnDeserialized() { UnlocksAt(); }

  /// Unix seconds. Throws JsonError when the constants hold no such number.
  int64_t UnlocksAt() const;
};

/// Amounts by currency code, in the reply's order.
struct CurrencyAmounts : std::vector<std::pair<std::string, int>> {
  using mapped_type = int;
  void emplace(const std::string& code, int amount) { emplace_back(code, amount); }
};

struct UnlockLootBoxResponse {
  std::vector<ItemInstance> GrantedItems;
  std::optional<CountMap> Tokens; ///< All the player's tokens after the opening.
  std::vector<ItemInstance> GrantedWeapons;
  CurrencyAmounts VirtualCurrency;
  JSON_FIELDS(UnlockLootBoxResponse, GrantedItems, Tokens, GrantedWeapons, VirtualCurrency)
  void OnDeserialized() {
    if (Tokens) RequireAmounts(*Tokens, "the tokens");
    for (const auto& [code, amount] : VirtualCurrency)
      RequireRange(amount, kMaxAmount, "the balance " + code);
  }
};

struct UpgradeResponse {
  bool Success = true;
  int VirtualCurrencyBalance = 0; ///< Coins.
  CountMap UpgradeTokens;
  TextMap CustomData; ///< The weapon's, or the character's attributes.
  JSON_FIELDS(UpgradeResponse, Success, VirtualCurrencyBalance, UpgradeTokens, CustomData)
  void OnDeserialized(const Value& json) {
    RequireMembers(json, {"VirtualCurrencyBalance", "UpgradeTokens", "CustomData"});
    RequireRange(VirtualCurrencyBalance, kMaxAmount, "the balance");
    RequireAmounts(UpgradeTokens, "the tokens");
  }
};

struct BackendLevelData {
  std::string LevelId;
  int Bullets = 0;
  int Kills = 0;
  int Props = 0;
  JSON_FIELDS(BackendLevelData, LevelId, Bullets, Kills, Props)
};

struct LevelCompleteResponse {
  int Rating = 0;
  bool Improved = false;
  int Money = 0;
  std::vector<ItemInstance> LootBoxes;
  CountMap RewardMoneyDetail; ///< Coins for "Kills", "Props" and "Rating".
  bool Success = false;       ///< Set by the client: the server took the report.
  std::string Error;          ///< Set by the client: what the title said of a failed report, if anything.
  JSON_FIELDS(LevelCompleteResponse, Rating, Improved, Money, LootBoxes, RewardMoneyDetail)
  void OnDeserialized(const Value& json) {
    RequireMembers(json, {"Rating"});
    RequireRange(Rating, kMaxStars, "the rating");
    RequireRange(Money, kMaxAmount, "the coins");
    RequireAmounts(RewardMoneyDetail, "the coins for");
  }
};

/// The server has rated a won mission.
struct OnLevelCompleteDataReceived {
  LevelCompleteResponse Response;
};
/// The report of a won mission was refused or lost; no `OnLevelCompleteDataReceived` will follow.
struct OnLevelCompleteFailed {
  std::string LevelId;
  std::string Cause; ///< What the title said; empty when no answer came from it.
};

struct LootBoxSlotData {
  int AvailableSlots = 0;
  std::vector<std::string> Slots; ///< An item instance id, or empty.
  JSON_FIELDS(LootBoxSlotData, AvailableSlots, Slots)
};

struct WeaponData {
  int Rank = 0;
  CountMap Attributes;
  JSON_FIELDS(WeaponData, Rank, Attributes)
};

} // namespace Ferrowin
