#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "title/request.h"

namespace Title {

using Counts = std::map<std::string, int>;
using Texts = std::map<std::string, std::string>;
/// The least and the most of a random amount, both included.
using Range = std::array<int, 2>;

/// Something that can be owned.
struct Product {
  std::string id;
  std::string itemClass;
  std::string displayName;
  std::vector<std::string> tags;
  Counts prices;
  Json customData;

  bool HasTag(const std::string& tag) const;
  int Rarity() const { return customData.value("Rarity", 0); }
};

struct NewAccountRules {
  std::vector<std::string> items;
  Counts balances;
  int slots = 0;
};

struct MissionRules {
  int coinsPerKill = 0;
  int coinsPerProp = 0;
  int coinsPerStar = 0;
  int maxKills = 0;
  int maxProps = 0;
  int salaryPercent = 0; // extra coins for each point of the character's "salary"
  std::string replayBox;
  int replayBoxPercent = 0;
};

/// The timer and the drop table of one kind of box.
struct BoxRules {
  int seconds = 0;
  Range coins{};
  Range gems{};
  Range weaponTokens{};
  Range heroTokens{};
  int weaponPercent = 0;
  int weaponRarity = 0; // the rarest weapon that it can hold
};

struct Rules {
  NewAccountRules newAccount;
  MissionRules mission;
  std::string firstBoxWeapon;
  Counts dailyBoxWeights;
  std::map<std::string, BoxRules> boxes;
};

struct Mission {
  std::string levelId;
  std::string box; // given for the first win; may be empty
};

struct Episode {
  int coinPercent = 100;
  std::vector<Mission> missions;
};

/// What it costs to leave a rank.
struct RankCost {
  int certs = 0;
  int sc = 0;
};

/// Gives the text of a content file by its bare name: "catalog", "rules", "campaign" or "title_data".
using ContentReader = std::function<std::string(const std::string& name)>;

/// Everything authored for the title.
struct TitleContent {
  /// Throws if a file is malformed or names an item that the catalogue lacks.
  explicit TitleContent(const ContentReader& read);

  const Product* Find(const std::string& itemId) const;
  /// Refuses an id that is not in the catalogue.
  const Product& Get(const std::string& itemId) const;

  std::vector<Product> catalog;
  Rules rules;
  std::vector<Episode> campaign;
  std::vector<RankCost> ranks; // by rank; the last one is the highest
  Texts titleData;
  Json news;
};

} // namespace Title
