#include <gmock/gmock.h>

#include "backend/client/play_fab_backend.h"
#include "core/services/service_locator.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "drive/state.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "ui/framework/ui_controller.h"

namespace Ferrowin {
namespace {

/// The whole game, started and ended again and again in one process: each run begins with nothing of the one
/// before it, and so plays the same.
TEST(Restarts, EachRunOfTheGameStartsFromNothingAndPlaysTheSame) {
  std::vector<std::string> hashes;
  for (int run = 0; run < 3; ++run) {
    Drive::Driver driver({});
    EXPECT_EQ(TryGetService<PlayFabBackend>(), nullptr) << "run " << run;
    EXPECT_FALSE(FWGame::current() || LevelManager::instance() || UIController::instance()) << "run " << run;
    Drive::RunScript(driver, "until scene Game\nbegin\nshoot 60\nwait 3");
    EXPECT_EQ(Drive::State("errors").AsInt(), 0);
    EXPECT_TRUE(FWGame::current() && LevelManager::instance() && UIController::instance());
    hashes.push_back(Drive::State("hash").AsString());
  }
  EXPECT_THAT(hashes, testing::Each(hashes.front()));
}

} // namespace
} // namespace Ferrowin
