/*
 * Drives the game by script commands and bus events to check how matches end, load and are left.
 * Begin starts a mission and records the outcomes that follow, while KillEnemies and SpendShots
 * bring about an ending without firing a shell. The waits matter, as endings and loads play out
 * over many frames and several tests interrupt them partway.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/data/tuning_configs.h"
#include "core/events/event_manager.h"
#include "core/events/game_events.h"
#include "core/services/service_locator.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/match/callout_generator.h"
#include "support/game_test.h"

namespace Ferrowin {
namespace {

using enum FerrowinEvents;
using testing::ElementsAre;

// Being an Entity lets the fixture itself be the listener that its bus connections name.
class Match : public GameTest, public Entity {
 protected:
  // Runs the script before beginning play, and connects only afterwards, so outcomes from the
  // start-up aren't recorded.
  void Begin(const std::string& script = "") {
    Do(script + "; begin");
    for (const FerrowinEvents outcome : {ON_LOSE, ON_OUT_OF_AMMO_LOSE, ON_LEVEL_RATE, ON_STAGE_CLEARED}) {
      Bus().Connect(outcome, this, [this, outcome] { outcomes.push_back(outcome); });
    }
  }
  static void KillEnemies() {
    for (const Ref<Character>& enemy : FWGame::current()->enemies) enemy->Damage();
  }
  static void SpendShots() {
    while (FWGame::current()->ammo > 0) FWGame::current()->UseAmmo();
  }
  // Opens the save read-only and waits up to 2000 ms for a lock. If no row matches, execAndGet
  // throws, so a missing entry fails the test and isn't read as 0.
  int Stored(const char* kind, const char* key) const {
    const std::string query =
        fmt::format("SELECT amount FROM counts WHERE kind = '{}' AND key = '{}'", kind, key);
    return SQLite::Database(folder.Path() + "/title.db", SQLite::OPEN_READONLY, 2000).execAndGet(query);
  }

  // In order of arrival; nothing clears it during a test, so it covers all the missions played
  // since Begin.
  std::vector<FerrowinEvents> outcomes;
};

TEST_F(Match, TheHerosDeathOverturnsAWinThatIsStillPlayingOut) {
  Begin();
  KillEnemies();
  Do("wait 0.2");
  FWGame::current()->hero->Damage();
  Do("wait 10");
  EXPECT_THAT(outcomes, ElementsAre(ON_LOSE));
}

TEST_F(Match, NoSequenceRunsOnOnceThePlayerHasLeft) {
  Begin();
  // The plus turns the lambda into a plain function pointer, the type the other two decay to, as
  // the list needs a single type.
  for (const auto end : {KillEnemies, SpendShots, +[] { FWGame::current()->hero->Damage(); }}) {
    for (const char* leave : {"menu", "play 0 0"}) {
      Do("play 0 0; begin");
      end();
      Do(fmt::format("wait 0.2; {}; wait 10", leave));
    }
  }
  EXPECT_THAT(outcomes, ElementsAre());
}

TEST_F(Match, AShellThatNeverEndsHoldsTheLossForTwentySecondsOnly) {
  Begin();
  // An object that nothing removes stands for a shell still in flight.
  FWGame::current()->activeAmmo.emplace_back(SceneObject::Create());
  SpendShots();
  Do("wait 20; expect running true; until screen ooa 8");
}

TEST_F(Match, BoughtShotsWinAStageWhoseLastEnemyDiedWhileItWasStopped) {
  Begin();
  SpendShots();
  Do("until running false");
  // The enemies die only after the game has stopped running, so the win has to be noticed once the
  // reload is bought.
  KillEnemies();
  Do("until screen ooa; until buttons Reload; wait 1; tap Reload; until screen win");
}

TEST_F(Match, ASecondPlayRequestDuringALoadIsIgnored) {
  Begin();
  Bus().Send(OnLevelPlayRequest{0, 0});
  // Sent with no frame in between, so the first load can't have finished.
  Bus().Send(OnLevelPlayRequest{0, 1});
  Do("wait 1; expect mission 0; solve; until stars 3");
  EXPECT_EQ(Scenes::FindAll<FWGame>(Search::All).size(), 1u);
  EXPECT_EQ(Stored("rating", "meadow_m01"), 3);
}

TEST_F(Match, LeavingAtAnyFrameOfALoadLeavesTheGamePlayable) {
  Begin();
  // Leaves 0 to 7 frames after the request, to catch the load at different points.
  for (int frames = 0; frames < 8; ++frames) {
    Bus().Send(OnLevelPlayRequest{0, 2});
    for (int i = 0; i < frames; ++i) driver->Step();
    Do("menu; wait 0.5; expect scene MainMenu; expect screen none; expect timeScale 1");
    EXPECT_EQ(Scenes::FindFirst<FWGame>(Search::All), nullptr);
  }
  Do("play 0 0; solve");
}

TEST_F(Match, EpisodesThatTheDebugOptionsUnloadedAreLoadedAgain) {
  Begin("play 0 2");
  Bus().Send(OnLoadAllEpisodes{});
  EXPECT_FALSE(LevelManager::instance()->CurrentEpisode->IsLoaded());
  Do("solve");
  Bus().Send(OnLoadAllEpisodes{});
  Do("play 0 0; solve");
}

TEST_F(Match, TheNextMissionIsPlayedOnlyFromAMissionAndOnlyIfItIsOpen) {
  const auto next = [this](const char* then) {
    Bus().Send(OnNextLevelRequest{});
    Do(fmt::format("wait 1; {}", then));
  };
  // The first request comes from an unsolved mission and ends in the menu, the second comes from
  // the menu and stays there, and only the third follows a win.
  Begin();
  next("expect scene MainMenu");
  next("expect scene MainMenu; play 0 0; solve; until stars 3");
  next("expect mission 1");
}

TEST_F(Match, CalloutsCountTheKillsOfOneShot) {
  struct Banner : Component, ICalloutBanner {
    // Keeps just the flag, so a case's expected list gives both the number of callouts and whether
    // each waits for more.
    void ShowText(const std::string&, float, bool waitForMore) override { held.push_back(waitForMore); }
    void Reset() override { held.clear(); }
    std::vector<bool> held;
  };
  struct Case {
    int enemies;
    std::string_view events; // s a shot, k a kill, d the hero's death
    std::vector<bool> callouts;
  };
  Begin();
  CalloutGenerator generator(Bus(), std::make_shared<CalloutsConfig>());
  Banner& banner = SceneObject::Create().AddComponent<Banner>();
  generator.CalloutUI = banner;
  // Two kills by one shot earn a callout, and a third adds another if it was the last enemy. A new
  // shot starts the count again (sksk), and kills without a shot (kk) or split by the hero's death
  // (skdk) earn none.
  for (const auto& [enemies, events, callouts] :
       {Case{2, "skk", {true}}, Case{3, "skkk", {true, false}}, Case{4, "skkk", {true}}, Case{2, "sksk", {}},
        Case{2, "kk", {}}, Case{2, "skdk", {}}}) {
    // Only the length of the list matters here; the events below are sent without anyone dying.
    FWGame::current()->enemies.resize(enemies);
    Bus().Send(OnLevelLoaded{FWGame::current()});
    for (const char event : events)
      Bus().SendEnum(event == 's' ? ON_SHOT_START : event == 'k' ? ON_ENEMY_DIED : ON_HERO_DIED);
    EXPECT_EQ(banner.held, callouts) << events;
  }
}

} // namespace
} // namespace Ferrowin
