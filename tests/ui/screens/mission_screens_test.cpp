/*
 * Drives the running game with text scripts and checks what its screens show after wins, deaths,
 * reloads and exits. Scripts go through the driver, while kills and spent shots are dealt straight
 * to the current game, so a stage must be loaded before those helpers are called. Winning a
 * mission is built on both: kill, wait for the screen, tap on to the next stage. The last two
 * tests build drivers of their own, because the language or the data folder has to be settled
 * before the game starts.
 */
#include <fmt/core.h>

#include <algorithm>

#include "backend/economy/inventory.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/save/use_from_save.h"
#include "drive/play.h"
#include "drive/script.h"
#include "drive/state.h"
#include "engine/canvas/canvas_element.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/graphics.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "support/environment.h"
#include "support/scene_test.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/callout_ui.h"
#include "ui/hud/in_game_weapon_inventory.h"

namespace Ferrowin {
namespace {

/// The real game, tapped through its screens. Deaths and spent shots are dealt directly, so that no stage's
/// layout matters here.
class MissionScreens : public LoggedTest {
 protected:
  /// Lines are separated by semicolons.
  void Do(std::string script) {
    // The driver takes one command per line; the script came by value, so this edits a copy.
    std::ranges::replace(script, ';', '\n');
    Drive::RunScript(*driver, script);
  }

  static void KillEnemies() {
    for (const Ref<Character>& enemy : FWGame::current()->enemies) enemy->Damage();
  }
  static void KillHero() { FWGame::current()->hero->Damage(); }
  // Goes by the game's own count, so it works from any number of shots left and does nothing at
  // zero.
  static void SpendShots() {
    while (FWGame::current()->ammo > 0) FWGame::current()->UseAmmo();
  }

  /// With `wasteful`, for a single star.
  void WinMission(bool wasteful = false) {
    // The step of the loop, not its body, moves on to the next stage. With three stages the body
    // runs twice and the last stage is left to the lines below; a mission of one stage skips the
    // loop.
    for (Do("begin"); !LevelManager::instance()->IsLastStage();
         Do("until screen stageclear; wait 1; tap NextStage; begin"))
      KillEnemies();
    // Must come before the last kills, which end the mission with whatever shots are left.
    if (wasteful) SpendShots();
    KillEnemies();
    // Returns as the win screen comes up, with its sequence still to play, so that tests can tap
    // into it.
    Do("until screen win");
  }
  /// Ends with the first mission won and its box claimed.
  void WinFirstMission(bool wasteful = false) {
    WinMission(wasteful);
    // NextLevel becomes a button only after the claim, so waiting for it shows that the claim went
    // through.
    Do("until buttons Claim; wait 1; tap Claim; until buttons NextLevel; wait 0.4");
  }

  static bool Shows(const char* path) { return Scenes::FindObject(path) != nullptr; }
  static std::string TextOf(const char* path) {
    return Ref(Scenes::FindObject(path))->GetComponent<Label>()->text;
  }
  // An icon counts only when enabled and at full scale, so one that is still growing or shrinking
  // is left out.
  static int AmmoIcons() {
    return int(std::ranges::count_if(std::array{"Shot1", "Shot2", "Shot3"}, [](const char* name) {
      return Scenes::FindObject(name)->GetComponent<UIImage>()->IsEnabled() &&
             Scenes::FindObject(name)->LocalScale().x == 1;
    }));
  }

  // Built with the fixture, so each test starts a game of its own.
  std::optional<Drive::Driver> driver{Drive::DriverOptions()};
};

TEST_F(MissionScreens, NoPressReachesTheHeroUntilPlayIsTapped) {
  // Time stands still while the tutorial is up, and neither the hint nor a visit to the settings
  // may set it going.
  Do("until popup AimTutorialPopup; wait 0.5; tap Hint; wait 0.5; expect timeScale 0");
  Do("tap Settings; tap Close; wait 0.5; expect timeScale 0");
  // Time runs after this press, yet all three shots are left: the press started play and fired
  // nothing.
  Do("shoot 45; wait 1; expect ammo 3; expect screen none; expect timeScale 1");
}

TEST_F(MissionScreens, ATapSkipsTheWinSequenceButNotTheClaim) {
  WinMission();
  // The first tap brings the claim forward. The second, with Claim already up, must change
  // nothing, so three seconds later the stars are still to come.
  Do("wait 0.1; tap 20 20; wait 0.4; expect buttons Claim; tap 20 20; wait 3");
  EXPECT_FALSE(Shows("Stars"));
  Do("tap Claim; wait 1.5; expect buttons NextLevel");
  EXPECT_TRUE(Shows("Star3") && !Shows("Stat"));
  // Both labels are held against the saved sum, so rewards can change without breaking the test. A
  // wallet of 150 reads " = 150" in the total and "150" in the amount.
  const int64_t wallet = UseFromSave<Inventory>().record->money;
  EXPECT_GT(wallet, 0);
  EXPECT_EQ(TextOf("Total/Value"), fmt::format(" = {}", wallet));
  EXPECT_EQ(TextOf("Wallet/Amount"), std::to_string(wallet));
}

TEST_F(MissionScreens, TheBannerSlamsInSolidAndTheRaysTurnSixtyDegreesAsSeen) {
  WinMission();
  const SceneObject* banner = Ref(Scenes::FindObject("WinScreen"))->FindBelow("MissionComplete");
  ASSERT_TRUE(banner);
  const SceneObject& beams = *Ref(Scenes::FindObject("WinScreen")->FindBelow("Beams"));
  const float from = EulerAngles(beams.Rotation()).z;
  // Read before the slam, as the measure for every sample: 4 means four times the resting size,
  // and 1 at rest.
  const Vec3 rest = banner->LocalScale();
  std::vector<float> scales;
  // The wait sits in the loop's step, so that `continue` still moves time on. Forty frames cover
  // about two thirds of a second.
  for (int frame = 0; frame < 40; ++frame, Do("wait 0.0167")) {
    if (!banner->IsActive()) continue;
    scales.push_back(banner->LocalScale().x / rest.x);
    const auto* look = banner->GetComponent<CanvasGroup>();
    // A banner without a CanvasGroup counts as opaque; it may come in by size, but not by fading.
    EXPECT_EQ(look ? look->alpha : 1, 1) << "frame " << frame;
  }
  ASSERT_FALSE(scales.empty());
  EXPECT_GT(scales.front(), 3.5f) << "from four times its size";
  // Equal neighbours pass, so the banner may rest at its final size but not bounce back up.
  EXPECT_TRUE(std::ranges::is_sorted(scales, std::greater<>()));
  EXPECT_EQ(scales.back(), 1);

  Do("until buttons Claim; wait 4");
  // Angles wrap at 360, so the difference is brought to its nearest equivalent: from 350 to 50 is
  // -300, which becomes 60.
  EXPECT_NEAR(std::remainder(EulerAngles(beams.Rotation()).z - from, 360.f), 60, 0.5f);
}

TEST_F(MissionScreens, LeavingTheWinSequenceHalfwayDoesNotSpoilTheNext) {
  WinFirstMission();
  // Only 0.4 seconds after NextLevel appeared, this leaves the win screen while its sequence may
  // still be moving things.
  Do("tap Retry; until screen main");
  WinMission();
  // Nothing is claimed this time: a mission already won gets to its buttons without a tap.
  Do("wait 12; expect buttons NextLevel; expect buttons Menu");
  EXPECT_EQ(RectTransform::AreaOf(*Scenes::FindObject("WinScreen")->FindBelow("Panel")).Size(),
            Vec2(880, 340));
  EXPECT_EQ(Scenes::FindObject("Star1")->LocalScale(), Vec3(1));
}

TEST_F(MissionScreens, TheCoinFlyOnlyCountsUpWhatTheWalletHoldsAlready) {
  Do("begin");
  const auto add = [](int64_t amount) {
    auto [inventory, save] = UseFromSave<Inventory>();
    inventory->money += amount;
    save(*inventory);
  };
  // The 25 are saved before the coins fly, and the 100 arrive during the flight. A fly that added
  // its coins would end at 150, and one that wrote back its own count would lose the 100.
  add(25);
  UIController& router = *UIController::instance();
  router.StartTask(router.AddMoneyToInventory(router.Object(), 25, nullptr, 0.5f, 0.1f, 0));
  Do("wait 0.5");
  add(100);
  Do("wait 2");
  EXPECT_EQ(UseFromSave<Inventory>().record->money, 125);
}

TEST_F(MissionScreens, AFailedReportOffersRetryAndMenu) {
  Do("play 0 2"); // still locked, so the title refuses the result
  WinMission();
  // The refusal is an outcome the screen handles, so it must show there without counting as an
  // error.
  Do("wait 1; expect buttons Menu; expect stars 0; expect errors 0");
  EXPECT_TRUE(Shows("NotSaved"));
  Do("tap Retry; until screen main; begin; expect mission 2; expect stage 0");
}

TEST_F(MissionScreens, DeathOffersARetryAndAHeldFingerSkipsTheIntro) {
  Do("begin");
  KillHero();
  Do("until screen death; tap 20 20; wait 0.4");
  EXPECT_TRUE(Shows("Banner") && Shows("Tip") && !Shows("HUD"));
  // The hero is still dead 0.9 seconds after the tap, so the stage is not replaced at once; only
  // the new one has him alive.
  Do("tap Retry; expect screen none; wait 0.9; expect hero dead; until screen main 0.5; begin; expect hero "
     "alive");
}

TEST_F(MissionScreens, AReloadIsPaidForAndTheStageGoesOn) {
  Do("begin");
  const Value gems = Drive::State("gems");
  SpendShots();
  // The offer stops the game's time, while the script's waits go on regardless.
  Do("until screen ooa; wait 4; expect timeScale 0; tap Reload; until screen none 1; wait 2; expect ammo 3");
  // Compared with the sum before, so the price itself is not fixed here.
  EXPECT_LT(Drive::State("gems").AsInt(), gems.AsInt());
  EXPECT_EQ(AmmoIcons(), 3);
  WinMission();
  Do("expect timeScale 1");
}

TEST_F(MissionScreens, RestartAndExitLeaveNothingBehindInAnyState) {
  // Each step runs twice, once after a fresh load and once after a restart, so it has to work from
  // both.
  const std::pair<const char*, std::function<void()>> states[] = {
      {"before play", [&] { Do("wait 1"); }},
      {"playing", [&] { Do("begin"); }},
      {"a shell in flight", [&] { Do("begin; shoot 80; wait 0.2"); }},
      {"out of shots", [&] { Do("begin"), SpendShots(), Do("wait 1.5"); }},
      {"a later stage",
       [&] {
         // Stops short of `begin`, so the later stage is loaded but not yet played.
         Do("begin"), KillEnemies(),
             Do("until screen stageclear; wait 1; tap NextStage; until buttons Settings");
       }},
  };
  // Unlocks the second mission, which the loop plays.
  WinFirstMission();
  for (const auto& [name, reach] : states) {
    SCOPED_TRACE(name);
    Do("play 0 1");
    reach();
    // The long wait gives leftovers, such as a landing shell or a delayed screen, time to show
    // themselves.
    Do("tap Settings; tap Restart; wait 8; expect screen main; expect popup none; expect stage 0; expect "
       "ammo 3");
    EXPECT_EQ(UIController::instance()->ViewStackCount(), 1);
    EXPECT_EQ(AmmoIcons(), 3);
    reach();
    Do("tap Settings; tap Exit; wait 8; expect scene MainMenu; expect screen none; expect timeScale 1");
    EXPECT_FALSE(Shows("HUD") || Shows("Curtain"));
  }
}

TEST_F(MissionScreens, TooFewStarsCloseTheNextButtonAndThePlate) {
  // Two wasteful wins bring one star each, which leaves the third mission at 2 of the 3 it asks
  // for.
  WinFirstMission(true);
  Do("tap NextLevel; until screen main");
  WinMission(true);
  Do("until buttons Menu; wait 1");
  EXPECT_EQ(TextOf("NextLevel/Caption"), "NOT ENOUGH STARS");
  EXPECT_FALSE(Drive::StateSays("buttons", "NextLevel"));

  Do("tap Menu; until buttons Collect; wait 2; tap Collect; until buttons Missions; tap Missions");
  Do("until popup MissionSelectTutorialPopup; wait 0.5; tap Hint; wait 0.5");
  EXPECT_TRUE(Shows("Mission1-2/Open/Socket/Star1") && !Shows("Mission1-2/Open/Socket/Star2"));
  EXPECT_EQ(TextOf("Mission1-3/Closed/Gate"), "2/3");
  // Looks in the middle of the plate's shake; the second that follows shows that the tap opened
  // nothing.
  Do("tap Mission1-3; wait 0.15");
  EXPECT_NE(Scenes::FindObject("Mission1-3")->LocalRotation(), Quat());
  // Plates count missions from one and the state from zero, so Mission1-2 is mission 1.
  Do("wait 1; expect scene MainMenu; tap Mission1-2; until screen main; begin; expect mission 1");
}

TEST_F(MissionScreens, AHeldCalloutWaitsForSomethingBetter) {
  Do("begin");
  CalloutUI& banner = *Scenes::FindFirst<CalloutUI>();
  // Held back, so it stays hidden for the first second, in which the higher-ranked "all" can take
  // its place.
  banner.ShowText("double", 1, true);
  Do("wait 1");
  EXPECT_FALSE(Shows("Feat"));
  banner.ShowText("all", 3, false);
  Do("wait 2");
  EXPECT_EQ(TextOf("Feat"), "all");

  // Clears the first half's callout, so that the held one now waits with nothing better coming.
  banner.Reset();
  banner.ShowText("double", 1, true);
  Do("wait 2.1");
  // Once the held text is on screen, even a higher rank no longer replaces it.
  banner.ShowText("too late", 5, false);
  EXPECT_EQ(TextOf("Feat"), "double");
  Do("wait 1.5");
  EXPECT_FALSE(Shows("Feat"));
}

/// Each language in a run of its own, since the language is chosen as the game starts. The HUD's place, its
/// weapon's catalogue name and the win's coin breakdown are fixed English texts; what the screens' own labels
/// say is in the player's language.
TEST(MissionTexts, AreFixedEnglishOrInThePlayersLanguage) {
  struct Row {
    const char *language, *claim;
  };
  const Row rows[] = {{"en_US.UTF-8", "CLAIM"}, {"zh_CN.UTF-8", "领取"}};
  const auto play = [](const Row& row) {
    ScopedEnvironment language;
    // Any of the three can decide the language, so one left as it was could override the others.
    // They are set before the driver exists, because its start reads them.
    for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL"}) language.Set(variable, row.language);
    Drive::Driver driver{Drive::DriverOptions()};
    const auto text = [](const char* path) {
      return Ref(Scenes::FindObject(path))->GetComponent<Label>()->text;
    };
    // Gives back a condition rather than an answer, for the driver to ask again while it runs.
    const auto shows = [](const char* path) {
      return [path] { return Scenes::FindObject(path) != nullptr; };
    };
    Drive::RunScript(driver, "begin");
    EXPECT_EQ(text("Campaign"), "CAMPAIGN: 1");
    EXPECT_EQ(text("Mission"), "MISSION: 1");
    // The weapon button, hidden while one weapon is owned, shows the catalogue's name as it stands.
    const SceneObject& hud = Ref(Scenes::FindAll<InGameWeaponInventory>(Search::All).at(0))->Object();
    EXPECT_EQ(Ref(Ref(hud.Parent()->FindBelow("SwitchWeapon"))->Find("Caption"))->GetComponent<Label>()->text,
              "Bazooka");
    // One round of kills is enough, since the first mission's opening stage is also its last.
    for (const Ref<Character>& enemy : FWGame::current()->enemies) enemy->Damage();
    Drive::RunScript(driver, "until buttons Claim\nwait 1");
    EXPECT_EQ(text("Claim/Caption"), row.claim);
    Drive::RunScript(driver, "tap Claim");
    // Caught as soon as it appears, because the same caption reads "TOTAL MONEY" by the end.
    EXPECT_TRUE(driver.RunUntil(shows("Total"), 5));
    EXPECT_EQ(text("Total/Caption"), "TOTAL COINS");
    EXPECT_TRUE(driver.RunUntil(shows("Stat"), 5));
    EXPECT_EQ(text("Stat/Caption"), "ENEMY KILL x 1");
    Drive::RunScript(driver, "wait 8");
    EXPECT_EQ(text("Total/Caption"), "TOTAL MONEY");
    EXPECT_EQ(text("NextLevel/Caption"), "NEXT LEVEL");
    // Hands failures inside the lambda to the loop below, which names the language.
    return !testing::Test::HasFailure();
  };
  for (const Row& row : rows) EXPECT_TRUE(play(row)) << row.language;
}

TEST(SoundSetting, IsKeptOverARestart) {
  // Outlives both runs, so the saved files are what carries the setting from one game to the next.
  const DataFolder::Temporary folder;
  const auto run = [&](const char* script) {
    Drive::Driver driver({.launch = {.dataFolder = folder.Path()}});
    Drive::RunScript(driver, script);
    return RequireService<ISoundManager>().Enabled();
  };
  EXPECT_FALSE(run("begin\ntap Settings\ntap Sound"));
  // Doesn't touch the setting, so a sound that is off here was read back from the folder.
  EXPECT_FALSE(run("begin"));
}

} // namespace
} // namespace Ferrowin
