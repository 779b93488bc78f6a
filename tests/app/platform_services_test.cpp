/*
 * Plays missions through a scripted driver in a temporary data folder, then checks what the
 * analytics providers wrote there and where the rating prompt leads. Launch has to come first,
 * since it writes the settings and creates the driver that Run and the game's global objects rely
 * on. Wins, ammo use, unlocks and rating requests are made by direct calls between scripts.
 * Destroying the driver quits the game, so the analytics are read only after that.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "drive/play.h"
#include "drive/script.h"
#include "engine/device/preferences.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "services/analytics/analytics_files.h"
#include "services/analytics/fw_analytics_handler.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

using testing::ElementsAreArray;
using testing::MatchesRegex;

/// The whole game. Outcomes are brought about directly, so that redesigning a stage changes nothing here.
class PlatformServices : public LoggedTest {
 protected:
  // The settings must be on disk before the driver exists, because the driver is handed only the
  // folder. It returns once the script's begin has run.
  void Launch(const std::string& settings = "{}", bool debug = false) {
    Files::Replace(folder.Path() + "/settings.json", settings);
    driver.emplace(Drive::DriverOptions{.launch = {.dataFolder = folder.Path(), .debug = debug}});
    Run("begin");
  }
  void Run(const std::string& script) { Drive::RunScript(*driver, script); }
  void WinFirstMission() {
    // No shot is fired here, which is why the first mission is expected to report ammo=0 below,
    // against ammo=3 for the mission with three UseAmmo calls.
    for (const Ref<Character>& enemy : FWGame::current()->enemies) enemy->Damage();
    Run("until screen win\n until stars 3");
  }

  // Declared before the driver and so destroyed after it: the folder is still there while the game
  // quits.
  DataFolder::Temporary folder;
  std::optional<Drive::Driver> driver;
};

TEST_F(PlatformServices, EachProviderRecordsAWinALossAPurchaseAndTheQuit) {
  Launch();
  EXPECT_FALSE(Scenes::FindObject("DebugConsole"));
  WinFirstMission();
  Run("play 0 1\n begin");
  // Three uses empty the weapon and lead to the ooa screen. The reload then has to bring the ammo
  // back to 3.
  for (int shot = 0; shot < 3; ++shot) FWGame::current()->UseAmmo();
  Run("until screen ooa\n until buttons Reload\n wait 2\n tap Reload\n until ammo 3\n menu");
  FWAnalyticsHandler::OnWeaponUnlock("laser");
  driver.reset();

  std::vector<std::string> events = {"activate"};
  for (const auto& [name, parameters] : std::initializer_list<std::pair<const char*, const char*>>{
           {"match_start", "level=0 reason= currency_type= currency_total=0 currency_collected=0"},
           {"match_complete", "level=0 reason=win score=0"},
           {"level_win_weapon", "weapon=bazooka level=0 ammo=0"},
           {"match_start", "level=1 reason= currency_type= currency_total=0 currency_collected=0"},
           {"match_complete", "level=1 reason=lose score=0"},
           {"level_win_weapon", "weapon=bazooka level=1 ammo=3"},
           {"weapon_unlock", "item=laser level=1"}}) {
    events.push_back(
        fmt::format("event {} custom_user_id {} game_version session_time session_number=1 install_time",
                    name, parameters));
  }
  EXPECT_THAT(AnalyticsLines(folder.Path(), "app_events"), ElementsAreArray(events));
  // The second provider is held to the same events in the same order; just the opening line
  // differs.
  events.front() = "device";
  EXPECT_THAT(AnalyticsLines(folder.Path(), "engine"), ElementsAreArray(events));

  std::vector<std::string> lines = AnalyticsLines(folder.Path(), "game_analytics");
  // ElementsAre demands every line in order, so menu button lines are dropped first.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("design MainMenuButton:"); });
  EXPECT_THAT(
      lines, testing::ElementsAre("session", "progression Start 00000", "design Stage:0000_00_00:Start",
                                  "design Tutorial:TUTORIAL_LEVEL_1_COMPLETED", "design Stage:0000_00_00:Win",
                                  "progression Complete 00000 0", "design level_win_weapon_weapon_bazooka",
                                  "design weapon_used:bazooka:level_0000", "progression Start 00001",
                                  "design Tutorial:TUTORIAL_LEVEL_2_STARTED", "design Stage:0000_01_00:Start",
                                  "progression Fail 00001 0", "design level_win_weapon_weapon_bazooka",
                                  "design weapon_used:bazooka:level_0001", "design Stage:0000_01_00:Lose",
                                  "design PurchaseItem:reload_ammo_stage:Result:True",
                                  "design StageReloaded:0000_01_00", "design weapon_unlock_item_laser",
                                  MatchesRegex("design ApplicationPause(:[A-Za-z]+){3}:1m"),
                                  MatchesRegex("design ApplicationQuit(:[A-Za-z]+){3}:1m")));
}

TEST_F(PlatformServices, TheRatingRouteLeadsOnToTheNextMission) {
  Launch("{}", true);
  EXPECT_TRUE(Scenes::FindObject("DebugConsole"));
  WinFirstMission();
  Bus().Send(OnShowRating{});
  Run("expect screen rating\n wait 0.5\n tap Later\n until mission 1\n begin");

  // With this preference set, the same event must lead to mission 2 with no Later tapped in
  // between.
  Preferences::SetInt("isAppRated", 1);
  Bus().Send(OnShowRating{});
  Run("until mission 2\n begin");
}

TEST_F(PlatformServices, TheMenusPromptLeavesThePlayerInTheMenu) {
  Launch(R"({"addresses": {"store": "https://store.example"}})");
  Preferences::SetInt("gameOpenCounter", 100);
  // Announced before the script that provokes it: the settings name a store but no mail host. Send
  // must still be on screen a second after the tap.
  ExpectError("mail.host");
  Run("menu\n until buttons Star2\n tap Star2\n tap Rate\n wait 5\n expect scene MainMenu\n tap Send\n wait "
      "1\n expect buttons Send");
}

} // namespace
} // namespace Ferrowin
