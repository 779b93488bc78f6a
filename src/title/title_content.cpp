/*
 * Loads the four content files into plain structures and refuses to build them if a value or a
 * reference would break the economy later. The constructor parses the rules first, then the
 * catalogue, the campaign and the title data, and runs both checks once everything is in place.
 * Afterwards `Find` and `Get` look products up by id; `Get` answers an unknown id with a
 * `Refusal`, while faults in the content are thrown as other runtime errors.
 */
#include "title/title_content.h"

#include <algorithm>

namespace Title {

// These macros read every listed member as required: a missing key throws, and the defaults in the
// structures don't stand in for it. A new member must be listed here to be read at all.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NewAccountRules, items, balances, slots)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MissionRules, coinsPerKill, coinsPerProp, coinsPerStar, maxKills, maxProps,
                                   salaryPercent, replayBox, replayBoxPercent)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoxRules, seconds, coins, gems, weaponTokens, heroTokens, weaponPercent,
                                   weaponRarity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rules, newAccount, mission, firstBoxWeapon, dailyBoxWeights, boxes)

namespace {

Product ReadProduct(const Json& row) {
  // Members read with `at` are required, and those read with `value` fall back to an empty
  // default.
  return {.id = row.at("ItemId"),
          .itemClass = row.at("ItemClass"),
          .displayName = row.at("DisplayName"),
          .tags = row.value("Tags", std::vector<std::string>()),
          .prices = row.value("VirtualCurrencyPrices", Counts()),
          .customData = row.value("CustomData", Json::object())};
}

Episode ReadEpisode(const Json& row) {
  Episode episode{.coinPercent = row.at("coinPercent"), .missions = {}};
  for (const Json& mission : row.at("missions")) {
    // Level ids join the two ids: episode "e1" and mission "m2" make "e1_m2". Clients must send
    // this form, and ratings are stored under it.
    episode.missions.push_back({row.at("id").get<std::string>() + "_" + mission.at("id").get<std::string>(),
                                mission.value("box", "")});
  }
  return episode;
}

/// Names the file and the key of a value that the title could not use safely.
struct ContentFault : std::runtime_error {
  ContentFault(const char* file, const std::string& key, const std::string& what)
      : std::runtime_error(Describe(file, key, what)) {}
  // Static, because it builds the message for the base class before the object itself exists.
  static std::string Describe(const char* file, const std::string& key, const std::string& what) {
    return std::string("content/title/") + file + ".json: " + key + " " + what;
  }
};

void RequireRange(const Range& range, const std::string& key) {
  // [0, 0] passes and always draws nothing; [5, 3] would be an invalid range for the random draw.
  if (range[0] < 0 || range[0] > range[1]) {
    throw ContentFault("rules", key,
                       "must run from a least to a most of 0 or more, not [" + std::to_string(range[0]) +
                           ", " + std::to_string(range[1]) + "]");
  }
}

/// Drops are drawn from these, and a price or a cost below 0 would pay the player.
void CheckAmounts(const TitleContent& content) {
  const Rules& rules = content.rules;
  // Wider than `int`, so that adding up many large weights doesn't overflow.
  long long tickets = 0;
  for (const auto& [box, weight] : rules.dailyBoxWeights) {
    if (weight < 0) throw ContentFault("rules", "dailyBoxWeights." + box, "is below 0");
    tickets += weight;
  }
  // Single weights may be 0, but not all of them, and an empty table also ends here: the daily
  // draw needs at least one ticket.
  if (tickets == 0) throw ContentFault("rules", "dailyBoxWeights", "gives no box");
  for (const auto& [box, drops] : rules.boxes) {
    const std::string key = "boxes." + box + ".";
    RequireRange(drops.coins, key + "coins");
    RequireRange(drops.gems, key + "gems");
    RequireRange(drops.weaponTokens, key + "weaponTokens");
    RequireRange(drops.heroTokens, key + "heroTokens");
  }
  for (const Product& product : content.catalog) {
    for (const auto& [currency, price] : product.prices) {
      if (price < 0)
        throw ContentFault("catalog", product.id + ".VirtualCurrencyPrices." + currency, "is below 0");
    }
  }
  for (std::size_t rank = 0; rank < content.ranks.size(); ++rank) {
    if (content.ranks[rank].certs < 0 || content.ranks[rank].sc < 0)
      throw ContentFault("title_data", "data.upgradeRanks[" + std::to_string(rank) + "]", "costs below 0");
  }
}

// Gathers the ids that the content mentions into two lists: `items` must be in the catalogue and
// `boxes` must have rules. Boxes with rules are put among the items as well, so a box that passes
// both checks can be granted and opened.
void CheckReferences(const TitleContent& content) {
  const Rules& rules = content.rules;
  std::vector<std::string> items = rules.newAccount.items;
  // Needs rules even if the chance of a replay box is 0.
  std::vector<std::string> boxes = {rules.mission.replayBox};
  items.insert(items.end(), {rules.firstBoxWeapon, "token_characterxp"});
  for (const auto& [box, weight] : rules.dailyBoxWeights) boxes.push_back(box);
  for (const auto& [box, drops] : rules.boxes) items.push_back(box);
  for (const Product& product : content.catalog) {
    // Opening a box grants tokens for an owned weapon through this catalogue entry, so each weapon
    // needs one.
    if (product.itemClass == "Weapon") items.push_back("token_" + product.id);
    if (product.itemClass == "LootBox") boxes.push_back(product.id);
  }
  for (const Episode& episode : content.campaign) {
    for (const Mission& mission : episode.missions) {
      if (!mission.box.empty()) boxes.push_back(mission.box);
    }
  }
  for (const std::string& id : items) {
    if (!content.Find(id)) throw std::runtime_error("The title's catalogue lacks \"" + id + "\"");
  }
  for (const std::string& id : boxes) {
    if (!rules.boxes.contains(id))
      throw std::runtime_error("The title has no rules for the box \"" + id + "\"");
  }
}

} // namespace

bool Product::HasTag(const std::string& tag) const { return std::ranges::find(tags, tag) != tags.end(); }

TitleContent::TitleContent(const ContentReader& read) : rules(nlohmann::json::parse(read("rules"))) {
  for (const Json& row : Json::parse(read("catalog"))) catalog.push_back(ReadProduct(row));
  for (const Json& row : Json::parse(read("campaign"))) campaign.push_back(ReadEpisode(row));

  const Json published = Json::parse(read("title_data"));
  news = published.at("news");
  // Values are kept as JSON text, so a string keeps its quotes and an object becomes one
  // serialized string.
  for (const auto& [key, value] : published.at("data").items()) titleData[key] = value.dump();
  for (const Json& row : published.at("data").at("upgradeRanks"))
    ranks.push_back({row.at("certs"), row.at("sc")});
  // The checks read the catalogue, campaign and ranks, so they must stay last. A throw here means
  // that no `TitleContent` comes into being.
  CheckAmounts(*this);
  CheckReferences(*this);
}

const Product* TitleContent::Find(const std::string& itemId) const {
  // If an id appears twice, the first product wins. The pointer is into `catalog` and holds only
  // while that vector is unchanged.
  const auto found = std::ranges::find(catalog, itemId, &Product::id);
  return found == catalog.end() ? nullptr : &*found;
}

const Product& TitleContent::Get(const std::string& itemId) const {
  const Product* product = Find(itemId);
  Require(product != nullptr, Reason::ItemNotFound, "Item not found");
  return *product;
}

} // namespace Title
