/*
 * Judges shots by playing them in the game itself. A trial loads the stage, fires once, runs until
 * the outcome is settled, and then runs on to see whether the hero survives. A sweep repeats the
 * trial for each angle of a range and joins neighbouring wins into windows.
 */
#include "drive/sweep.h"

#include "backend/data/tuning_configs.h"
#include "core/services/service_locator.h"
#include "drive/play.h"
#include "engine/physics/physics.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/stage_solution.h"

namespace Drive {
namespace {

constexpr double kLongestShot = 14;
// Longer than any fuse.
constexpr double kQuietSeconds = 2.5;

/// Runs until somebody has won, or nothing has moved for a while.
void AwaitConsequences(Driver& driver, const FWGame& stage) {
  // Holds the pose hash of the previous check. A different hash restarts the quiet period, so
  // bodies must keep still for 2.5 seconds to end the wait, and `kLongestShot` bounds it when they
  // never settle.
  uint64_t poses = 0;
  double lastMoved = Time::Now();
  const auto isOver = [&] {
    const uint64_t before = std::exchange(poses, Physics::PoseHash());
    if (poses != before) lastMoved = Time::Now();
    return stage.EnemiesAlive() == 0 || !stage.hero->Alive() || Time::Now() > lastMoved + kQuietSeconds;
  };
  driver.RunUntil(isOver, kLongestShot);
}

} // namespace

bool OneShotWins(Driver& driver, StageAddress address, float degrees, std::optional<double> wait) {
  Play(driver, address.episode, address.mission, address.stage);
  const FWGame& stage = *FWGame::current();
  ShootAt(driver, degrees, wait ? *wait : RecordedSolution().wait);
  AwaitConsequences(driver, stage);
  if (stage.EnemiesAlive() > 0) return false;

  // The hero has to outlive the win's wait. Stopping just short of its end keeps the trial from being
  // reported.
  const TimeConfig& waits = RequireService<TimeConfig>();
  // Winning means that this wait ends without the hero's death. Waits of 2 and 1 seconds would
  // give it 2.9.
  return !driver.RunUntil([&] { return !stage.hero->Alive(); },
                          waits.postWinWaitTime + waits.postZoomTime - 0.1);
}

Value Sweep(Driver& driver, StageAddress address, const SweepRange& range) {
  // With a step of 0 the loop below would never pass `to`.
  if (range.step <= 0) throw StepFailed("the step must be positive");
  Value::List windows;
  float upwardWins = 0;
  bool inWindow = false;
  // The angle is worked out from the index, not by adding steps, so rounding errors don't pile up.
  // Both ends count: 0 to 180 by 1 makes 181 trials.
  for (int i = 0; range.from + float(i) * range.step <= range.to; ++i) {
    const float degrees = range.from + float(i) * range.step;
    const bool wins = OneShotWins(driver, address, degrees, range.wait);
    // Wins at 40, 41, 42 and 50 with a step of 1 give the windows [40, 42] and [50, 50].
    if (wins && !inWindow) windows.emplace_back(Value::List{degrees, degrees});
    if (wins) windows.back().AsList().back() = degrees;
    // Each win stands for one step of arc, so 180 itself is left out to keep the half-circle at
    // 180 degrees. Eighteen such wins at a step of 1 make a share of 0.1.
    if (wins && degrees >= 0 && degrees < 180) upwardWins += range.step;
    inWindow = wins;
  }
  return Value::Map{{"stage", FWGame::current() ? FWGame::current()->Object().name : ""},
                    {"windows", windows},
                    {"share", std::round(upwardWins / 180 * 1000) / 1000}};
}

} // namespace Drive
