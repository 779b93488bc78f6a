#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "title/title_content.h"

namespace Title {

/// One owned copy of a product.
struct Item {
  std::string instanceId;
  std::string itemId;
  int uses = 1; // consumables stack
  int rank = 0;
  std::int64_t unlocksAt = 0; // Unix seconds; 0 until a box's timer is started

  bool operator==(const Item&) const = default;
};

/// All that the title decides about a player. Requests work on a copy, which is stored if they succeed.
struct Account {
  std::int64_t id = 0;
  std::int64_t itemsGranted = 0; // numbers the instance ids, which are never used twice
  std::int64_t lastRewardDay = -1;
  int boxesOpened = 0;
  int characterRank = 0;
  std::vector<Item> items;
  std::vector<std::string> slots; // a box's instance id, or empty
  Counts balances;
  Counts tokens;
  Counts ratings;
  Counts credits; // under "wallet", all that missions have paid into the client's own wallet

  bool operator==(const Account&) const = default;

  /// Takes everything away and gives what a new player starts with.
  void StartAfresh(const TitleContent& content);
  Item* FindItem(const std::string& itemId);
  /// Refuses an instance that is not this player's.
  Item& Instance(const std::string& instanceId);
  /// The reference lasts until the items next change.
  Item& Grant(const Product& product);
  void Remove(std::string instanceId);
  std::string NewInstanceId();
  void Earn(const std::string& currency, int amount);
  /// Records a payment into the client's wallet, so that a client that lost the reply can still take it.
  void CreditWallet(int amount);
  /// Refuses when the balance is too low.
  void Spend(const std::string& currency, int amount);
  int Stars(const std::string& levelId) const;
};

// How an account looks to its client.
Json ItemToJson(const Item& item, const TitleContent& content);
Json InventoryToJson(const Account& account, const TitleContent& content);
Texts ItemCustomData(const Item& item, const TitleContent& content);
Texts CharacterAttributes(const Account& account);
Texts ReadOnlyRecords(const Account& account);

} // namespace Title
