/*
 * Checks the rules of a LocalTitle by calling it as its players would: what it refuses, how it
 * bounds reported numbers and how steadily it rewards. Each test builds its own title, from the
 * shipped content or from a copy that its reader function changes in memory. The larger tests loop
 * over a table of cases on accounts that live through the whole loop, so the setup, and for user
 * data also the order of the rows, decides what a case proves.
 */
#include "title_fixture.h"

namespace Title {
namespace {

// Replies come in two shapes: an action's result carries `Success`, an API reply carries `code`. A
// reply with neither counts as refused.
bool Succeeded(const json& reply) { return reply.value("Success", false) || reply.value("code", 0) == 200; }

std::string LevelId(const std::string& episode, int mission) {
  // Pads to two digits: 4 gives "_m04" and 10 gives "_m10".
  return episode + (mission < 10 ? "_m0" : "_m") + std::to_string(mission);
}

TEST_F(TitleTest, DishonestRequestsAreRefusedAndChangeNothing) {
  LocalTitle title(database, ShippedContent, 1);
  Client other(title, "other"), me(title, "me'); DROP TABLE accounts;--"), stranger(title, "stranger");
  other.Win("meadow_m01");
  for (int mission : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
    me.Win(LevelId("meadow", mission), mission == 10 ? 0 : 2);
  const std::string theirs = other.Owned("ItemClass", "LootBox").at(0);
  const std::string opened = me.Owned("ItemId", "box_common").at(0),
                    idle = me.Owned("ItemId", "box_common").at(1);
  const std::string epic = me.Owned("ItemId", "box_epic").at(0),
                    bazooka = me.Owned("ItemId", "bazooka").at(0);
  // Leaves one box in each state the table needs: `opened` is used up, `epic` is running in slot 0
  // and `idle` was never started.
  ASSERT_TRUE(Succeeded(me.Start(opened)) && Succeeded(me.Open(opened, true, 1)) &&
              Succeeded(me.Start(epic)));
  const std::string untrained = me.Owned("ItemId", "grenade").at(0);
  // Replaces the ticket of a client that serves only this purpose, so `me` and `other` stay logged
  // in.
  const auto asStranger = [&](const std::string& ticket) {
    stranger.ticket = ticket;
    return stranger.Call("ExecuteCloudScript", {{"FunctionName", "ResetPlayerData"}});
  };
  // Sends the body as it stands, since a Client call would build valid JSON. The ticket is a good
  // one, so only the body can be the reason for a refusal.
  const auto raw = [&](const std::string& body) {
    return json::parse(title.Answer({"UpdateUserData", body, me.ticket, me.now}).body);
  };
  // Makes `count` different keys of exactly `length` characters, which must be at least 5 for the
  // number at the end. For example, keys(1, 129) makes one key of 124 times 'k' and "10000".
  const auto keys = [](int count, std::size_t length = 8) {
    json data = json::object();
    for (int key = 0; key < count; ++key)
      data[std::string(length - 5, 'k') + std::to_string(10000 + key)] = "v";
    return json{{"Data", data}}.dump();
  };

  // The requests are functions so that they run in the loop, after the snapshot. Many are wrong in
  // one respect only: (1LL << 32) + 1 would become 1 if cut to 32 bits, and slot 1 is free, so a
  // cut number would be accepted.
  const std::pair<const char*, std::function<json()>> requests[] = {
      {"no ticket", [&] { return asStranger(""); }},
      {"forged ticket", [&] { return asStranger("' OR 1=1 --"); }},
      {"another player's box", [&] { return me.Start(theirs, 1); }},
      {"another player's weapon", [&] { return other.Upgrade(bazooka); }},
      {"locked mission", [&] { return other.Win("meadow_m04"); }},
      {"locked episode", [&] { return me.Win("glacier_m01"); }},
      {"unknown level", [&] { return me.Win("meadow_m01'; DELETE FROM items;--"); }},
      {"bullets as text", [&] { return me.Win("meadow_m01", "2"); }},
      {"fractional kills", [&] { return me.Win("meadow_m01", 2, 1e300); }},
      {"low gem amount", [&] { return me.Open(epic, true, 1); }},
      {"negative gem amount", [&] { return me.Open(epic, true, -5); }},
      {"early open", [&] { return me.Open(epic, false, 99); }},
      {"open without a timer", [&] { return me.Open(idle, true, 99, 1); }},
      {"second open", [&] { return me.Open(opened, true, 99); }},
      {"taken slot", [&] { return me.Start(idle, 0); }},
      {"one box in two slots", [&] { return me.Start(epic, 1); }},
      {"slot past the end", [&] { return me.Start(idle, 4); }},
      {"negative slot", [&] { return me.Start(idle, -1); }},
      {"slot that wraps to 1", [&] { return me.Start(idle, (1LL << 32) + 1); }},
      {"weapon as a box", [&] { return me.Start(bazooka, 1); }},
      {"box as a weapon", [&] { return me.Upgrade(idle); }},
      {"upgrade without tokens", [&] { return me.Upgrade(untrained); }},
      {"no funds", [&] { return other.Buy("brix_royal_head"); }},
      {"owned already", [&] { return me.Buy("grenade"); }},
      {"not for sale", [&] { return me.Buy("box_legendary"); }},
      {"wrong currency", [&] { return me.Buy("brix_farmer_feet", "HC"); }},
      {"SQL in an item id", [&] { return me.Buy("laser' OR '1'='1"); }},
      {"id as a number", [&] { return me.Buy(7); }},
      {"no parameter", [&] { return me.Run("PurchaseItem"); }},
      {"unknown function", [&] { return me.Run("GrantEverything"); }},
      {"consuming a weapon",
       [&] {
         // The weapon is the caller's own, so it can't be refused for belonging to somebody else.
         return me.Call("ConsumeItem", {{"ItemInstanceId", bazooka}, {"ConsumeCount", 1}});
       }},
      {"half-valid data", [&] { return raw(R"({"Data":{"a":"kept?","b":2}})"); }},
      {"not JSON", [&] { return raw("{"); }},
      {"endless nesting", [&] { return raw(R"({"Data":)" + std::string(200'000, '[')); }},
      {"a thousand members", [&] { return raw(keys(1000)); }},
      {"more keys than one call may set", [&] { return raw(keys(101)); }},
      {"a key too long", [&] { return raw(keys(1, 129)); }},
      {"an empty key", [&] { return raw(R"({"Data":{"":"v"}})"); }},
      {"another player's tags",
       [&] {
         // The ticket is mine but the id is the other player's.
         return me.Call("GetPlayerTags", {{"PlayFabId", other.id}, {"Namespace", "title.T"}});
       }},
  };
  // One snapshot serves all cases, because none may change anything. Both players are in it, so a
  // request that touches the other account shows up too.
  const json before = {me.Everything(), other.Everything()};
  for (const auto& [name, request] : requests) {
    const json reply = request();
    EXPECT_FALSE(Succeeded(reply)) << name;
    // A refusal has to be the title's own decision and not an internal error. Replies without a
    // code pass as 0.
    EXPECT_NE(reply.value("code", 0), 500) << name;
    EXPECT_EQ(json({me.Everything(), other.Everything()}), before) << name;
  }

  const int gems = me.Balance("HC");
  // The epic box is still running after all the refusals. An offer of one gem was too low above,
  // and here a million is offered but only two are taken.
  const int granted = me.Open(epic, true, 1'000'000)["Data"]["VirtualCurrency"]["HC"];
  EXPECT_EQ(me.Balance("HC"), gems - 2 + granted) << "the title charges its own price";
}

TEST_F(TitleTest, APlayerKeepsNoMoreUserDataThanAHostedTitleWouldAllow) {
  LocalTitle title(database, ShippedContent, 1);
  Client me(title, "me");
  const auto store = [&](int first, int count, std::size_t valueBytes) {
    json data = json::object();
    // Writes the keys from `first` to `first + count - 1`, so a step can add new keys or overwrite
    // kept ones.
    for (int key = first; key < first + count; ++key)
      data["key" + std::to_string(key)] = std::string(valueBytes, 'v');
    return me.Call("UpdateUserData", {{"Data", data}})["code"];
  };
  // The steps build on each other. Two calls fill 200 keys and the next key is refused. Three kept
  // keys then grow to 300,000 bytes each, and a fourth would pass 1,200,000. That one is a kept
  // key as well, so only the bytes can be the reason.
  const std::tuple<const char*, int, int, std::size_t, int> steps[] = {
      {"a full call", 0, 100, 10, 200},
      {"the second, to the most keys", 100, 100, 10, 200},
      {"one key too many", 200, 1, 10, 400},
      {"new values for kept keys", 0, 3, 300'000, 200},
      {"past the most bytes", 3, 1, 300'000, 400},
  };
  for (const auto& [name, first, count, valueBytes, code] : steps) {
    const json before = me.Call("GetUserData");
    EXPECT_EQ(store(first, count, valueBytes), code) << name;
    if (code != 200) {
      EXPECT_EQ(me.Call("GetUserData"), before) << name;
    }
  }
  // The account is at its most keys here, and removing some must still work.
  EXPECT_EQ(me.Call("UpdateUserData", {{"KeysToRemove", {"key0", "key1"}}})["code"], 200) << "it may shrink";
}

TEST_F(TitleTest, ContentThatWouldGiveCoinsAwayIsRefusedWithItsFileAndKey) {
  const std::tuple<const char*, std::function<void(json&)>, const char*> cases[] = {
      {"rules", [](json& rules) { rules["dailyBoxWeights"] = json::object(); },
       "rules.json: dailyBoxWeights"},
      {"rules",
       [](json& rules) {
         // A single weight of zero adds up to nothing, just like the empty table, so the complaint
         // names the table and not the key.
         rules["dailyBoxWeights"] = {{"box_rare", 0}};
       },
       "rules.json: dailyBoxWeights"},
      {"rules", [](json& rules) { rules["dailyBoxWeights"]["box_rare"] = -3; },
       "rules.json: dailyBoxWeights.box_rare"},
      {"rules",
       [](json& rules) {
         // The range runs backwards, though both ends are valid amounts.
         rules["boxes"]["box_rare"]["coins"] = {150, 90};
       },
       "rules.json: boxes.box_rare.coins"},
      {"rules",
       [](json& rules) {
         // The range is in order but begins below zero.
         rules["boxes"]["box_epic"]["gems"] = {-6, 4};
       },
       "rules.json: boxes.box_epic.gems"},
      {"catalog", [](json& catalog) { catalog[3]["VirtualCurrencyPrices"]["SC"] = -500; },
       ".VirtualCurrencyPrices.SC"},
      {"title_data", [](json& published) { published["data"]["upgradeRanks"][1]["sc"] = -1; },
       "title_data.json: data.upgradeRanks[1]"},
  };
  for (const auto& [file, spoil, complaint] : cases) {
    json content = json::parse(ShippedContent(file));
    spoil(content);
    // Only the file of this case is spoiled; the others are read as shipped, so the complaint can
    // come from nothing else.
    const auto read = [&, file = std::string(file)](const std::string& name) {
      return name == file ? content.dump() : ShippedContent(name);
    };
    try {
      LocalTitle title(database, read, 1);
      ADD_FAILURE() << "took " << complaint;
    } catch (const std::runtime_error& error) {
      // Looks for a part of the message, so the catalog case can leave open how the item is named.
      EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
    }
  }
}

TEST_F(TitleTest, ReportedNumbersAreBounded) {
  LocalTitle title(database, ShippedContent, 1);
  Client me(title, "me");
  // Numbers below the range count as the least: one star, no kills and no props, which leaves the
  // 20 coins of that star.
  const json least = me.Win("meadow_m01", -7, INT64_MIN, -1)["Data"];
  EXPECT_EQ(least["Rating"], 1);
  EXPECT_EQ(least["Money"], 20);
  // UINT64_MAX doesn't fit a signed 64-bit number and would turn into -1 there, the opposite of
  // the most kills.
  const json most = me.Win("meadow_m01", 99, UINT64_MAX, INT32_MAX)["Data"];
  EXPECT_EQ(most["Rating"], 3);
  EXPECT_EQ(most["RewardMoneyDetail"], json({{"Kills", 120}, {"Props", 100}, {"Rating", 60}}));
}

TEST_F(TitleTest, RanksEndAtNine) {
  LocalTitle title(
      database,
      [](const std::string& name) {
        json content = json::parse(ShippedContent(name));
        if (name == "title_data") {
          // Upgrades cost nothing here, so a refusal can only come from the last rank.
          for (json& row : content["data"]["upgradeRanks"]) row["certs"] = row["sc"] = 0;
        }
        return content.dump();
      },
      1);
  Client me(title, "me");
  const std::string bazooka = me.Owned("ItemId", "bazooka").at(0);
  // Nine upgrades succeed and the tenth is refused, for the weapon and the character alike.
  for (int rank = 1; rank <= 10; ++rank) {
    EXPECT_EQ(Succeeded(me.Upgrade(bazooka)), rank <= 9);
    EXPECT_EQ(Succeeded(me.Run("UpgradeCharacter", json::object())), rank <= 9);
  }
  // Without kills and props the three stars pay 60, and 60 * 1.45 is 87.
  EXPECT_EQ(me.Win("meadow_m01", 2, 0, 0)["Data"]["Money"], 87) << "nine ranks of salary add 45%";
}

/// Buys the first upgrade or the cheapest skin that the player can pay for.
bool TreatYourself(Client& me, std::vector<std::pair<int, std::string>>& skins, int& upgrades) {
  for (const std::string& weapon : me.Owned("ItemClass", "Weapon")) {
    // The count is at least 1 after the increment, so this returns true.
    if (Succeeded(me.Upgrade(weapon))) return ++upgrades;
  }
  // Takes the front as the cheapest, so the caller must pass a sorted list that isn't empty. A
  // skin that was refused stays in the list for the next try.
  if (!Succeeded(me.Buy(skins.front().second))) return false;
  skins.erase(skins.begin());
  return true;
}

// The player gets two stars a mission, and never waits: the calendar stands still and gems open every box.
TEST_F(TitleTest, AnAveragePlayerIsRewardedSteadilyWithoutWaiting) {
  for (int seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    LocalTitle title(":memory:", ShippedContent, seed);
    Client me(title, "me");
    std::vector<std::pair<int, std::string>> skins;
    for (const json& item : json::parse(ShippedContent("catalog"))) {
      if (item["ItemClass"] == "Skin" && item.contains("VirtualCurrencyPrices")) {
        // The price comes first in the pair, so sorting puts the cheapest skin in front.
        skins.emplace_back(item["VirtualCurrencyPrices"]["SC"], item["ItemId"]);
      }
    }
    std::ranges::sort(skins);

    int upgrades = 0, drought = 0;
    for (const std::string episode : {"meadow", "canyon", "glacier"}) {
      for (int mission = 1; mission <= 10; ++mission) {
        ASSERT_TRUE(Succeeded(me.Win(LevelId(episode, mission), 1)));
        for (const std::string& box : me.Owned("ItemClass", "LootBox")) {
          // Fails as well when the player is short of gems, so the gems earned so far must cover
          // each box.
          ASSERT_TRUE(Succeeded(me.Start(box)) && Succeeded(me.Open(box, true, 4)));
        }
        // Counts the missions in a row without a purchase. Three are accepted and the fourth
        // fails.
        drought = TreatYourself(me, skins, upgrades) ? 0 : drought + 1;
        EXPECT_LE(drought, 3);
      }
      // The upgrades are counted from the start of the run, so the first one has to come within
      // the first episode.
      EXPECT_GE(upgrades, 1);
      EXPECT_GE(me.Owned("ItemClass", "Weapon").size(), episode == "glacier" ? 7u : 3u);
    }
    EXPECT_GE(skins.size(), 5u) << "something is left to play for";
  }
}

} // namespace
} // namespace Title
