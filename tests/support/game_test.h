#pragma once

#include <algorithm>

#include "drive/play.h"
#include "drive/script.h"
#include "drive/state.h"
#include "support/scene_test.h"

namespace Ferrowin {

/// The real game from its intro, played by pointer, on a data folder that outlives a run.
class GameTest : public LoggedTest {
 protected:
  void StartGame() {
    driver.emplace(Drive::DriverOptions{
        .launch = {.dataFolder = folder.Path()}, .draw = draw, .screenSize = screenSize});
  }

  /// Plays `play` in a run of its own and ends that run, so that the test can start the game again.
  void InAnEarlierRun(const std::function<void()>& play) {
    StartGame();
    play();
    driver.reset();
  }

  /// Runs drive commands, separated by semicolons.
  void Do(std::string script) {
    if (!driver) StartGame();
    std::ranges::replace(script, ';', '\n');
    Drive::RunScript(*driver, script);
  }

  static int64_t Count(std::string_view stateKey) { return Drive::State(stateKey).AsInt(); }
  static bool Shows(std::string_view path) { return Scenes::FindObject(path) != nullptr; }

  DataFolder::Temporary folder;
  Vec2i screenSize = Drive::DriverOptions().screenSize; ///< Read as the game starts.
  bool draw = false; ///< On GL, for a test that looks at pixels; read as the game starts.
  std::optional<Drive::Driver> driver;
};

/// From a first start: the first two missions won, the menu reached and its daily reward collected.
inline constexpr const char* kTwoWinsAndTheDailyReward = R"(solve
claim
tap NextLevel
until mission 1
solve
claim
tap Menu
until popup DailyRewardPopup
until buttons Collect
tap Collect
)";

} // namespace Ferrowin
