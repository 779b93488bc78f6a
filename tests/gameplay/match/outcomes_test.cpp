/*
 * Plays missions by script through aiming and shooting, then compares the screens, counters and
 * saved amounts with what the outcome should leave. Each test runs once for each frame rate listed
 * at the end, which the constructor hands to StageTest.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "../stage_test.h"
#include "drive/script.h"
#include "drive/state.h"

namespace Ferrowin {
namespace {

/// The shipped missions, played by pointer, end the same way at any frame rate.
class Outcome : public StageTest, public testing::WithParamInterface<int> {
 protected:
  Outcome() : StageTest(GetParam()) {}

  void Run(const std::string& script) { Drive::RunScript(driver, script); }

  // TOTAL gives 0 where no row matches, so a balance can be read before anything is saved. The
  // condition goes into the SQL as it stands.
  static int Stored(const std::string& condition) {
    // The game may be writing to it on its own thread: the save goes up as the win's reply arrives.
    SQLite::Database title(DataFolder::PathOf("title.db"), SQLite::OPEN_READONLY, 2000);
    return title.execAndGet("SELECT TOTAL(amount) FROM counts WHERE " + condition).getInt();
  }
};

TEST_P(Outcome, AWonMissionsStarsAndCoinsAreKeptByTheTitle) {
  Run("begin");
  const int coinsBefore = Stored("key = 'SC'");
  Run(R"(shoot 12
         until screen win
         until stars 3)");
  EXPECT_EQ(Stored("kind = 'rating'"), 3);
  EXPECT_GT(Stored("key = 'SC'"), coinsBefore);
  EXPECT_EQ(Stored("key = 'SC'"), Drive::State("coins").AsInt());
}

TEST_P(Outcome, AClearedStageGivesOneShotBack) {
  // Waiting for one shell and then none makes sure the first has come and gone; waiting for none
  // alone could pass before it appears. Two shots leave 1, and clearing the stage makes it 2.
  Run(R"(play 0 1
         begin
         shoot 135
         until shells 1
         until shells 0
         shoot 13
         until enemies 0
         expect ammo 1
         until screen stageclear
         begin
         expect stage 1
         expect ammo 2
         expect enemies 1)");
  EXPECT_EQ(Stage().ammoTotalUsed, 0);
  // The shot given back isn't taken off the mission's count.
  EXPECT_EQ(Stage().missionAmmoUsed, 2) << "what the mission's report counts";
}

TEST_P(Outcome, AShotAtItsOwnFeetKillsTheHero) {
  Run(R"(begin
         shoot -30
         until hero dead 1
         until screen death)");
}

TEST_P(Outcome, ThreeMissesRunOutOfShotsAndACancelledOneCostsNothing) {
  Run("begin\naim 50");
  // This is about 57 pixels from the hero, too near for a release to fire.
  driver.Release(Weapon().HeroPoint() + Vec2(40, 40));
  Run(R"(wait 0.5
         expect ammo 3
         expect shells 0
         shoot 135
         shoot 135
         shoot 135
         expect ammo 0
         until screen ooa
         expect hero alive)");
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Outcome, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Ferrowin
