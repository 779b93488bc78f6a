/*
 * Measures frames under load and the allocations of a steady aim. The load is napalm fired over
 * the stage with the most triangles, with a probe wrapped around each frame; a probe has to call
 * the frame it is given, or the game stands still. Two figures run on a device that draws nothing,
 * and a third draws for real and is set against a plain fill of the screen.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "bench/allocations.h"
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "drive/play.h"
#include "drive/sweep.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/stage_solution.h"

namespace Bench {
namespace {

using namespace Drive;
using FrameProbe = std::function<void(const std::function<void()>& frame)>;

constexpr double kSecondsAfterShot = 3;

/// Lets the engine finish its draw lists, and then drops them.
struct ListingDevice : NullDevice {
  GraphicsApi Api() const override { return GraphicsApi::OpenGLES3; }
};

/// The stage that draws the most triangles.
StageAddress HeaviestStage(Driver& driver) {
  AwaitStartUp(driver);
  StageAddress heaviest;
  int most = 0;
  const Episodes& episodes = LevelManager::instance()->episodes;
  for (StageAddress at; at.episode < std::ssize(episodes); ++at.episode) {
    for (at.mission = 0; at.mission < std::ssize(episodes[at.episode]->MissionConfigs); ++at.mission) {
      for (at.stage = 0; at.stage < episodes[at.episode]->GetStagesCountInMission(at.mission); ++at.stage) {
        Play(driver, at.episode, at.mission, at.stage);
        Begin(driver);
        // Watched for a single step, so the walk through all stages draws one picture of each.
        Graphics::SetScreenWatched(true);
        driver.Step();
        Graphics::SetScreenWatched(false);
        // On a tie the earlier stage stays.
        if (Graphics::LastFrame().triangles <= most) continue;
        most = Graphics::LastFrame().triangles;
        heaviest = at;
      }
    }
  }
  return heaviest;
}

/// Fires napalm across the heaviest stage, with `probe` around each frame from the aim until the fire has
/// burnt out.
void RainNapalm(Driver& driver, const FrameProbe& probe) {
  const StageAddress stage = HeaviestStage(driver);
  ChooseWeapon(driver, "napalm");
  for (const float offset : {-20.f, -10.f, 0.f, 10.f, 20.f}) {
    Play(driver, stage.episode, stage.mission, stage.stage);
    Begin(driver);
    Graphics::SetScreenWatched(true);
    // Lets the first watched frame pass before the probe is set, so it is not in the samples.
    driver.Step();
    driver.aroundFrame = probe;
    // A recorded angle of 45 gives shots at 25, 35, 45, 55 and 65 degrees.
    Shoot(driver, RecordedSolution().angle + offset);
    driver.RunFor(kSecondsAfterShot);
    // Taken off again, so that loading the stage for the next shot is not measured.
    driver.aroundFrame = nullptr;
    Graphics::SetScreenWatched(false);
  }
}

void RainNapalmUnseen(const FrameProbe& probe) {
  Driver driver({});
  // Replaces the device once the driver has started the engine.
  Graphics::SetDevice(std::make_shared<ListingDevice>());
  RainNapalm(driver, probe);
}

/// The median wall time of three translucent pictures over the whole screen, and nothing else.
double FillSeconds() {
  // Empties the scene, so that the painter below is all there is to draw.
  Scenes::UnloadAll();
  const Entity painter;
  const std::shared_ptr<Texture> picture = Texture::Load("ui/glow");
  Graphics::AddPainter(painter, 0, [&](Overlay& overlay) {
    for (int layer = 0; layer < 3; ++layer)
      overlay.DrawTexture(*picture, {{}, Graphics::ScreenSize()}, {{0, 0}, {1, 1}}, Color::White());
  });
  Graphics::SetScreenWatched(true);
  std::vector<double> seconds;
  for (int i = 0; i < 300; ++i) {
    seconds.push_back(WallSeconds([] {
      Graphics::Refresh(); // an unchanged frame would draw nothing
      Graphics::DrawFrame();
      // Without it the clock would stop once the commands were queued, not when the picture is
      // done.
      glFinish();
    }));
  }
  return Percentile(seconds, 0.5);
}

} // namespace

double FrameP99Milliseconds() {
  std::vector<double> seconds;
  // Processor time of this thread only, so waiting doesn't count.
  RainNapalmUnseen([&](const auto& frame) { seconds.push_back(ThreadSeconds(frame)); });
  return Percentile(seconds, 0.99) * 1000;
}

double DrawCalls() {
  int most = 0;
  RainNapalmUnseen([&](const auto& frame) {
    frame();
    // Read after the frame has run, so the count is that frame's own.
    most = std::max(most, Graphics::LastFrame().drawCalls);
  });
  return most;
}

double FrameVsFill() {
  Driver driver({.draw = true});
  std::vector<double> seconds;
  RainNapalm(driver, [&](const auto& frame) {
    seconds.push_back(WallSeconds([&] {
      frame();
      glFinish();
    }));
  });
  const double frame = Percentile(seconds, 0.5);
  // Comes after the last napalm frame, because it unloads every scene.
  const double fill = FillSeconds();
  fmt::print(stderr, "A frame takes {:.1f} ms, and the fill {:.1f} ms.\n", frame * 1000, fill * 1000);
  // A frame of 12 ms over a fill of 4 ms gives 3, which depends less on the machine than either
  // time.
  return frame / fill;
}

double AimAllocations() {
  Driver driver({});
  Graphics::SetDevice(std::make_shared<ListingDevice>());
  Graphics::SetScreenWatched(true);
  Begin(driver);
  const auto swing = [&driver] {
    for (const float degrees : {20.f, 50.f, 80.f, 130.f}) Aim(driver, degrees);
  };
  for (int i = 0; i < 3; ++i) swing(); // lets the pools and buffers grow

  // The autosave comes every ten seconds, so it can spoil only one of two short spells.
  size_t fewest = SIZE_MAX;
  for (int spell = 0; spell < 2; ++spell) {
    size_t worstFrame = 0;
    driver.aroundFrame = [&worstFrame](const auto& frame) {
      const size_t before = AllocationCount();
      frame();
      // Keeps the worst frame of a spell, counting this thread's allocations only.
      worstFrame = std::max(worstFrame, AllocationCount() - before);
    };
    for (int i = 0; i < 3; ++i) swing();
    // If the autosave makes one spell's worst 40 and the other stays at 0, the result is 0.
    fewest = std::min(fewest, worstFrame);
    driver.aroundFrame = nullptr;
    driver.RunFor(0.1);
  }
  return double(fewest);
}

} // namespace Bench
