/*
 * Talks to a LocalTitle in the same process through JSON requests and replies. A Client logs in
 * while it is constructed and keeps the session ticket, which Call then adds to later requests;
 * the cloud script helpers build their arguments and go through Run, which unwraps the function's
 * result. TitleTest provides a folder and a database path, and removes the folder when the test
 * ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "title/local_title.h"

namespace Title {

using nlohmann::json;

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline std::string ShippedContent(const std::string& name) {
  return ReadFile(SOURCE_FOLDER "/content/title/" + name + ".json");
}

/// A logged-in client that speaks raw JSON.
class Client {
 public:
  // The member initializers have run before this body, so the login is sent with an empty ticket
  // and with `now` already set.
  Client(LocalTitle& title, const std::string& device) : title(title) {
    const json login = Call("LoginWithAndroidDeviceID",
                            {{"TitleId", "T"}, {"AndroidDeviceId", device}, {"CreateAccount", true}})["data"];
    ticket = login["SessionTicket"];
    id = login["PlayFabId"];
  }

  json Call(const std::string& name, const json& body = json::object()) {
    // `now` is read anew for each request, so a test moves the title's clock by assigning to it.
    return json::parse(title.Answer({name, body.dump(), ticket, now}).body);
  }
  json Run(const std::string& function, const json& parameter = nullptr) {
    return Call("ExecuteCloudScript",
                {{"FunctionName", function}, {"FunctionParameter", parameter}})["data"]["FunctionResult"];
  }
  // The counts are json rather than int, so a test can also send a string, a null or a fraction.
  json Win(const std::string& level, json bullets = 2, json kills = 2, json props = 1) {
    return Run(
        "LevelComplete",
        {{"LevelData", {{"LevelId", level}, {"Bullets", bullets}, {"Kills", kills}, {"Props", props}}}});
  }
  // Names the same function as Open but leaves out UseGems and GemAmount altogether, rather than
  // sending false and 0.
  json Start(const json& box, json slot = 0) {
    return Run("UnlockContainer", {{"SlotIndex", slot}, {"ItemInstanceId", box}});
  }
  json Open(const json& box, bool useGems, json gems, json slot = 0) {
    return Run("UnlockContainer",
               {{"SlotIndex", slot}, {"ItemInstanceId", box}, {"UseGems", useGems}, {"GemAmount", gems}});
  }
  json Buy(const json& item, const json& currency = "SC") {
    return Run("PurchaseItem", {{"ItemId", item}, {"Currency", currency}});
  }
  json Upgrade(const json& weapon) { return Run("UpgradeWeapon", {{"ItemInstanceId", weapon}}); }

  /// The instance ids of the items whose `member` has this value.
  std::vector<std::string> Owned(const char* member, const std::string& value) {
    std::vector<std::string> instances;
    const json inventory = Call("GetUserInventory")["data"]["Inventory"];
    for (const json& item : inventory) {
      if (item[member] == value) instances.push_back(item["ItemInstanceId"]);
    }
    return instances;
  }
  // A currency that the reply lacks reads as null, and turning null into an int throws.
  int Balance(const char* currency) { return Call("GetUserInventory")["data"]["VirtualCurrency"][currency]; }
  // Makes an array of the three whole replies, so two snapshots can be compared with ==.
  json Everything() { return {Call("GetUserInventory"), Call("GetUserReadOnlyData"), Call("GetUserData")}; }

  LocalTitle& title;
  std::string ticket;
  std::string id;
  double now = 1'800'000'000;
};

class TitleTest : public testing::Test {
 protected:
  TitleTest() { std::filesystem::create_directories(folder); }
  ~TitleTest() override { std::filesystem::remove_all(folder); }

  // Must be declared before `database`, whose path is built from it. The process id keeps test
  // processes that run at the same time apart.
  const std::filesystem::path folder = testing::TempDir() + "ferrowin-title-" + std::to_string(getpid());
  const std::string database = folder / "title.db";
};

} // namespace Title
