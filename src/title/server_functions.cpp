/*
 * Applies the game's economy to one account: buying, opening boxes, daily rewards, upgrades, level
 * rewards and resets. `Run` picks a function by name, which checks the client's parameters against
 * the content and the account, changes the account in place and builds the reply. Amounts and
 * drops are worked out here from the rules and the shared random generator, with the client's
 * numbers clamped or only compared. Functions may throw after a partial change, so the caller must
 * drop the account on a `Refusal`.
 */
#include "title/server_functions.h"

#include <algorithm>
#include <cmath>

namespace Title {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr float kSecondsPerGem = 2 * 60 * 60;
constexpr int kMaxBullets = 2;
constexpr const char* kCoins = "SC";
constexpr const char* kGems = "HC";
constexpr const char* kCharacterToken = "characterxp";

/// In single precision and with halves going to the even neighbour, as the client shows it.
int GemPrice(double secondsLeft) {
  // With 18000 seconds left the quotient is 2.5, which rounds to 2 gems. With 600 left it rounds
  // to 0, and the floor of 1 applies.
  return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(secondsLeft) / kSecondsPerGem)));
}

/// Refuses a level that does not exist or that the player has not opened yet.
std::pair<const Episode&, const Mission&> FindOpenLevel(const TitleContent& content, const Account& account,
                                                        const std::string& levelId) {
  // The first episode is open from the start.
  bool episodeOpen = true;
  for (const Episode& episode : content.campaign) {
    const auto mission = std::ranges::find(episode.missions, levelId, &Mission::levelId);
    if (mission != episode.missions.end()) {
      int stars = 0;
      for (const Mission& other : episode.missions) stars += account.Stars(other.levelId);
      // Counted from 0, mission i needs 2i - 1 stars from its episode: -1 for the first, so it
      // needs none, then 1, 3, 5 and so on.
      const auto needed = 2 * (mission - episode.missions.begin()) - 1;
      Require(episodeOpen && stars >= needed, Reason::StillLocked, "The level is locked");
      // Both references point into `content`, so they stay good after this returns.
      return {episode, *mission};
    }
    // This is overwritten on each pass, so an episode depends only on the last mission of the one
    // just before it.
    episodeOpen = account.Stars(episode.missions.back().levelId) > 0;
  }
  throw Refusal(Reason::InvalidParams, "No such level");
}

} // namespace

Json ServerFunctions::Run(const std::string& name, const Params& params) {
  static const std::map<std::string, Json (ServerFunctions::*)(const Params&)> functions = {
      {"PurchaseItem", &ServerFunctions::PurchaseItem},
      {"UnlockContainer", &ServerFunctions::UnlockContainer},
      {"CheckDailyReward", &ServerFunctions::CheckDailyReward},
      {"UpgradeWeapon", &ServerFunctions::UpgradeWeapon},
      {"UpgradeCharacter", &ServerFunctions::UpgradeCharacter},
      {"LevelComplete", &ServerFunctions::LevelComplete},
      {"ResetPlayerData", &ServerFunctions::ResetPlayerData}};
  const auto function = functions.find(name);
  Require(function != functions.end(), Reason::UnknownCall, "No such function");
  return (this->*function->second)(params);
}

Json ServerFunctions::PurchaseItem(const Params& params) {
  const Product& product = content.Get(params.Text("ItemId"));
  const auto price = product.prices.find(params.Text("Currency"));
  Require(price != product.prices.end(), Reason::NotForSale, "The item is not sold for that currency");
  // Only products tagged "unique" are limited to one; others can be bought again and again.
  Require(!product.HasTag("unique") || !account.FindItem(product.id), Reason::AlreadyOwned, "Already owned");
  account.Spend(price->first, price->second);
  return {{"ItemGrantResults", Json::array({Grant(product.id)})}};
}

Json ServerFunctions::UnlockContainer(const Params& params) {
  Item& box = account.Instance(params.Text("ItemInstanceId"));
  const auto rules = content.rules.boxes.find(box.itemId);
  Require(rules != content.rules.boxes.end(), Reason::InvalidParams, "The item is not a box");
  const int index = params.Integer("SlotIndex");
  Require(index >= 0 && index < std::ssize(account.slots), Reason::SlotUnavailable, "No such slot");
  // The presence of `UseGems`, not its value, tells the two uses of this call apart: without it
  // the box goes into the slot and its timer starts, with it the box is opened. A null counts as
  // absent.
  if (!params.Has("UseGems")) return StartTimer(box, account.slots[index]);

  Require(account.slots[index] == box.instanceId, Reason::SlotUnavailable, "The box is not in that slot");
  PayToOpen(box, params);
  account.Remove(box.instanceId);
  // `rules` points into the content rather than the box, so it outlives the removal above.
  return GrantContents(rules->second);
}

Json ServerFunctions::StartTimer(Item& box, std::string& slot) {
  Require(slot.empty(), Reason::SlotUnavailable, "The slot is taken");
  // An `unlocksAt` of 0 marks a box that was never put in a slot. This check keeps one box from
  // taking two slots or restarting its timer.
  Require(box.unlocksAt == 0, Reason::SlotUnavailable, "The box is already in a slot");
  slot = box.instanceId;
  // The fraction of a second is dropped: at 1000.7 a box of 3600 seconds unlocks at 4600.
  box.unlocksAt = static_cast<std::int64_t>(now) + content.rules.boxes.at(box.itemId).seconds;
  return {{"Constants", ItemCustomData(box, content).at("Constants")}};
}

void ServerFunctions::PayToOpen(const Item& box, const Params& params) {
  const bool useGems = params.Flag("UseGems");
  const double secondsLeft = static_cast<double>(box.unlocksAt) - now;
  // Once the timer has run out the box opens free, even if the client asked to use gems.
  if (secondsLeft <= 0) return;
  Require(useGems, Reason::StillLocked, "The box is still locked");
  const int price = GemPrice(secondsLeft);
  // The client's amount is only the most it agrees to pay. With three hours left the price is 2:
  // an offer of 3 is charged 2, and an offer of 1 is refused.
  Require(params.Integer("GemAmount") >= price, Reason::PriceMismatch, "Opening the box costs more gems");
  account.Spend(kGems, price);
}

Json ServerFunctions::GrantContents(const BoxRules& rules) {
  // Tokens are drawn before the weapon, so that the first box pays for an upgrade of the one in hand.
  Json bundles = Json::array();
  if (const std::string weapon = DrawWeaponToTrain(); !weapon.empty()) {
    bundles.push_back(GrantTokens(weapon, rules.weaponTokens));
  }
  if (account.characterRank < HighestRank())
    bundles.push_back(GrantTokens(kCharacterToken, rules.heroTokens));

  Json weapons = Json::array();
  if (const Product* weapon = DrawWeapon(rules)) weapons.push_back(Grant(weapon->id));

  Json currencies = Json::object();
  for (const auto& [currency, range] : {std::pair{kCoins, rules.coins}, std::pair{kGems, rules.gems}}) {
    const int amount = Roll(range);
    // Runs for an amount of 0 too, but the reply lists only currencies that were gained.
    account.Earn(currency, amount);
    if (amount > 0) currencies[currency] = amount;
  }
  // Must come after `DrawWeapon`, which knows the first box by a count of 0.
  ++account.boxesOpened;
  return {{"GrantedItems", bundles},
          {"Tokens", account.tokens},
          {"GrantedWeapons", weapons},
          {"VirtualCurrency", currencies}};
}

// Picks a weapon that the player lacks, or null for none. The first box gives the weapon named in
// the rules; if that one is already owned, it draws from the missing ones without the percentage
// roll. Later boxes must pass that roll first.
const Product* ServerFunctions::DrawWeapon(const BoxRules& rules) {
  const bool firstBox = account.boxesOpened == 0;
  if (firstBox && !account.FindItem(content.rules.firstBoxWeapon))
    return &content.Get(content.rules.firstBoxWeapon);
  std::vector<const Product*> missing;
  for (const Product& product : content.catalog) {
    if (product.itemClass == "Weapon" && product.Rarity() <= rules.weaponRarity &&
        !account.FindItem(product.id)) {
      missing.push_back(&product);
    }
  }
  // The test for an empty list comes first and also guards the draw below, where a size of 0 would
  // make the invalid range 0 to -1.
  if (missing.empty() || !(firstBox || Chance(rules.weaponPercent))) return nullptr;
  return missing[Roll({0, static_cast<int>(missing.size()) - 1})];
}

std::string ServerFunctions::DrawWeaponToTrain() {
  std::vector<std::string> weapons;
  for (const Item& item : account.items) {
    // `Find` is used because an owned item that has left the catalogue should be passed over,
    // where `Get` would refuse the whole request.
    const Product* product = content.Find(item.itemId);
    if (product && product->itemClass == "Weapon" && item.rank < HighestRank())
      weapons.push_back(item.itemId);
  }
  return weapons.empty() ? "" : weapons[Roll({0, static_cast<int>(weapons.size()) - 1})];
}

/// A bundle is unpacked as it is granted, so it shows in the reply but never in the inventory.
Json ServerFunctions::GrantTokens(const std::string& tokenId, Range range) {
  const int amount = Roll(range);
  account.tokens[tokenId] += amount;
  // The balance is kept under the bare id and the catalogue entry under the prefixed one:
  // "characterxp" is shown as "token_characterxp". `CheckReferences` makes sure that the entry
  // exists for each weapon in the catalogue and for the character.
  Json bundle = ItemToJson({.instanceId = account.NewInstanceId(), .itemId = "token_" + tokenId}, content);
  bundle["DisplayName"] = bundle["DisplayName"].get<std::string>() + " x" + std::to_string(amount);
  return bundle;
}

Json ServerFunctions::CheckDailyReward(const Params&) {
  Json grants = Json::array();
  // Days are counted from the Unix epoch, so the reward comes back at midnight UTC, not 24 hours
  // after the last one. A second call on the same day, or a clock that went back, gives an empty
  // list.
  const auto today = static_cast<std::int64_t>(now) / kSecondsPerDay;
  if (today > account.lastRewardDay) {
    account.lastRewardDay = today;
    std::vector<std::string> tickets;
    // Each box is entered as many times as its weight: weights of 3 and 1 make four tickets, and
    // the first box wins three times in four. `CheckAmounts` has ruled out negative weights and an
    // empty draw.
    for (const auto& [box, weight] : content.rules.dailyBoxWeights)
      tickets.insert(tickets.end(), weight, box);
    grants.push_back(Grant(tickets.at(Roll({0, static_cast<int>(tickets.size()) - 1}))));
  }
  return {{"ItemGrantResults", grants}};
}

Json ServerFunctions::UpgradeWeapon(const Params& params) {
  Item& weapon = account.Instance(params.Text("ItemInstanceId"));
  Require(content.Get(weapon.itemId).itemClass == "Weapon", Reason::InvalidParams,
          "The item is not a weapon");
  // The rank is passed by reference and raised in place, so the reply below already shows the new
  // one.
  RaiseRank(weapon.rank, weapon.itemId);
  return UpgradeReply(ItemCustomData(weapon, content));
}

Json ServerFunctions::UpgradeCharacter(const Params&) {
  RaiseRank(account.characterRank, kCharacterToken);
  return UpgradeReply(CharacterAttributes(account));
}

void ServerFunctions::RaiseRank(int& rank, const std::string& tokenId) {
  Require(rank < HighestRank(), Reason::HighestRank, "Already at the highest rank");
  // A row holds the cost of leaving its rank. With five rows the highest rank is 4, and the last
  // cost ever paid is that of row 3.
  const RankCost& cost = content.ranks.at(rank);
  Require(account.tokens[tokenId] >= cost.certs, Reason::InsufficientTokens, "Not enough tokens");
  // The tokens go before the coins are spent. If `Spend` refuses, they come back only because the
  // whole account is dropped.
  account.tokens[tokenId] -= cost.certs;
  account.Spend(kCoins, cost.sc);
  ++rank;
}

Json ServerFunctions::UpgradeReply(const Texts& customData) {
  return {{"Success", true},
          {"VirtualCurrencyBalance", account.balances[kCoins]},
          {"UpgradeTokens", account.tokens},
          {"CustomData", customData}};
}

Json ServerFunctions::LevelComplete(const Params& params) {
  const Params report = params.Object("LevelData");
  const auto [episode, mission] = FindOpenLevel(content, account, report.Text("LevelId"));
  const MissionRules& rules = content.rules.mission;
  // Any finished level earns 1 to 3 stars, so a stored rating of 0 can only mean that it was not
  // won yet.
  const int stars = std::clamp(report.Integer("Bullets"), 0, kMaxBullets) + 1;
  // An episode at 150 percent, rank 2 and a salary of 10 percent give 150 * 120 / 100 = 180. Seven
  // kills at 5 coins then pay 35 * 180 / 100 = 63.
  const int percent = episode.coinPercent * (100 + account.characterRank * rules.salaryPercent) / 100;
  const Counts detail = {
      {"Kills", std::clamp(report.Integer("Kills"), 0, rules.maxKills) * rules.coinsPerKill * percent / 100},
      {"Props", std::clamp(report.Integer("Props"), 0, rules.maxProps) * rules.coinsPerProp * percent / 100},
      {"Rating", stars * rules.coinsPerStar * percent / 100}};
  // Each part is rounded down before it is added, so the detail in the reply sums exactly to the
  // money.
  const int money = detail.at("Kills") + detail.at("Props") + detail.at("Rating");
  account.Earn(kCoins, money);
  account.CreditWallet(money); // the armory's nuts

  // Read before the rating is overwritten: the boxes and `Improved` below depend on the old value.
  const int best = account.Stars(mission.levelId);
  account.ratings[mission.levelId] = std::max(best, stars);
  Json boxes = Json::array();
  if (best == 0 && !mission.box.empty()) boxes.push_back(Grant(mission.box));
  // A replay never earns the first-win box, and a first win never rolls for this one.
  if (best > 0 && Chance(rules.replayBoxPercent)) boxes.push_back(Grant(rules.replayBox));
  return {{"Rating", stars},
          {"Improved", stars > best},
          {"Money", money},
          {"LootBoxes", boxes},
          {"RewardMoneyDetail", detail}};
}

Json ServerFunctions::ResetPlayerData(const Params&) {
  account.StartAfresh(content);
  return Json::object();
}

Json ServerFunctions::Grant(const std::string& itemId) {
  return ItemToJson(account.Grant(content.Get(itemId)), content);
}

// Both ends can come up, and the least must not exceed the most. Each call advances the generator
// shared with the caller.
int ServerFunctions::Roll(Range range) { return std::uniform_int_distribution(range[0], range[1])(random); }

} // namespace Title
