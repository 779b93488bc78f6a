#pragma once

#include <random>

#include "title/account.h"

namespace Title {

/// The economy: one request's view of one account. Each function changes the account and returns its reply's
/// data, or throws a `Refusal`, after which the account must be thrown away.
class ServerFunctions {
 public:
  /// `now` is in Unix seconds.
  ServerFunctions(const TitleContent& content, Account& account, std::mt19937_64& random, double now)
      : content(content), account(account), random(random), now(now) {}

  Json Run(const std::string& name, const Params& params);

 private:
  Json PurchaseItem(const Params& params);
  Json UnlockContainer(const Params& params);
  Json CheckDailyReward(const Params& params);
  Json UpgradeWeapon(const Params& params);
  Json UpgradeCharacter(const Params& params);
  Json LevelComplete(const Params& params);
  Json ResetPlayerData(const Params& params);

  Json StartTimer(Item& box, std::string& slot);
  void PayToOpen(const Item& box, const Params& params);
  Json GrantContents(const BoxRules& rules);
  const Product* DrawWeapon(const BoxRules& rules);
  std::string DrawWeaponToTrain();
  Json GrantTokens(const std::string& tokenId, Range range);
  void RaiseRank(int& rank, const std::string& tokenId);
  Json UpgradeReply(const Texts& customData);
  Json Grant(const std::string& itemId);
  int Roll(Range range);
  bool Chance(int percent) { return Roll({1, 100}) <= percent; }
  int HighestRank() const { return static_cast<int>(content.ranks.size()) - 1; }

  const TitleContent& content;
  Account& account;
  std::mt19937_64& random;
  double now;
};

} // namespace Title
