/*
 * Plays the shipped campaign with the driver to measure speed, loading and memory. Speed and peak
 * memory come from solving every mission in order, while load times and growth come from jumping
 * straight to levels. Start-up has to be awaited first, since the number of missions is read from
 * the level manager.
 */
#include <GLES3/gl3.h>

#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "drive/play.h"
#include "drive/targets.h"
#include "engine/render/graphics.h"
#include "gameplay/levels/level_manager.h"

namespace Bench {
namespace {

using namespace Drive;

constexpr int kMissionsPerEpisode = 10;
// Software GL would take minutes over every frame of the campaign, and memory doesn't depend on how many are
// drawn.
constexpr int kFramesPerPicture = 30;

int MissionCount() { return int(LevelManager::instance()->episodes.size()) * kMissionsPerEpisode; }

// Levels are numbered through all episodes: 23 is episode 2, mission 3, both from zero.
void PlayLevel(Driver& driver, int level) {
  Play(driver, level / kMissionsPerEpisode, level % kMissionsPerEpisode);
}

void PlayCampaign(Driver& driver) {
  AwaitStartUp(driver);
  for (int level = 0; level < MissionCount(); ++level) {
    Solve(driver);
    Claim(driver);
    driver.Tap(Reach(level + 1 < MissionCount() ? "NextLevel" : "Menu"));
    driver.RunFor(2);
  }
}

void DrawNowAndThen(Driver& driver) {
  driver.aroundFrame = [](const auto& frame) {
    // Set before the frame runs, so it decides about that very frame.
    Graphics::SetScreenWatched(Time::FrameCount() % kFramesPerPicture == 0);
    frame();
  };
}

} // namespace

double SimulationSpeed() {
  Driver driver({});
  const double seconds = ProcessSeconds([&] { PlayCampaign(driver); });
  // Game seconds per second of processor time: 600 played in 3 give 200.
  return Time::Now() / seconds;
}

double LoadMilliseconds() {
  Driver driver({.draw = true});
  Graphics::SetScreenWatched(true);
  AwaitStartUp(driver);
  double slowest = 0;
  for (int level = MissionCount() - 1; level >= 0; --level) {
    slowest = std::max(slowest, WallSeconds([&] {
                         PlayLevel(driver, level);
                         // Waits for GL to finish, so that work still queued counts towards this
                         // load.
                         glFinish();
                       }));
  }
  return slowest * 1000;
}

double MemoryMegabytes() {
  // A peak never falls again, so the empty window is measured in a process of its own, before this
  // one starts its driver.
  const double emptyWindow = InOwnProcess([] {
    const DataFolder::Temporary folder;
    Application application({.dataFolder = folder.Path(), .display = ApplicationOptions::Display::Offscreen});
    application.RunFrame(0);
    glFinish();
    return PeakResidentMegabytes();
  });
  Driver driver({.draw = true});
  DrawNowAndThen(driver);
  PlayCampaign(driver);
  return PeakResidentMegabytes() - emptyWindow;
}

double MemoryGrowth() {
  Driver driver({.draw = true});
  DrawNowAndThen(driver);
  AwaitStartUp(driver);
  double afterTwenty = 0;
  for (int loads = 1; loads <= 200; ++loads) {
    // A stride that visits every episode early, and every mission in the end.
    PlayLevel(driver, loads * 7 % MissionCount());
    driver.RunFor(0.5);
    // Taken after twenty loads, so that what fills up early doesn't pass for growth. From 300 to
    // 330 megabytes gives 1.1.
    if (loads == 20) afterTwenty = ResidentMegabytes();
  }
  return ResidentMegabytes() / afterTwenty;
}

} // namespace Bench
