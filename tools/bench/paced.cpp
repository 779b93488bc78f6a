// What the game costs the machine while it runs as a window would show it: on GL, at 60 frames a second of
// the wall clock, with every frame watched.

#include <chrono>
#include <thread>

#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "drive/play.h"
#include "drive/script.h"
#include "engine/render/graphics.h"

namespace Bench {
namespace {

using namespace Drive;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kMeasured{10};
// The menu's motions come round together every 48 s: the hero's every 16, the play button's every 6. A
// shorter window would catch more or fewer of them by chance.
constexpr std::chrono::seconds kMenuMeasured{48};
constexpr std::chrono::seconds kSettling{2}; // for the first pictures and the driver's compiling
constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};

int64_t framesRun = 0;

/// Makes every frame of `driver` wait for its turn, and be drawn as if on the screen.
void PaceAndWatch(Driver& driver) {
  Graphics::SetScreenWatched(true);
  driver.aroundFrame = [due = Clock::now()](const auto& frame) mutable {
    frame();
    ++framesRun;
    due = std::max(due + kFrameTime, Clock::now() - kFrameTime);
    std::this_thread::sleep_until(due);
  };
}

/// The process's CPU time while `act` runs again and again for the measured time, over the time that its
/// frames were due to take. On a busy machine frames fall behind, and the wall clock would hide what each one
/// costs.
double Cores(const std::function<void()>& act, std::chrono::seconds measured = kMeasured) {
  const Clock::time_point end = Clock::now() + measured;
  const int64_t framesBefore = framesRun;
  const double cpu = ProcessSeconds([&] {
    while (Clock::now() < end) act();
  });
  const double due = double(framesRun - framesBefore) * std::chrono::duration<double>(kFrameTime).count();
  return cpu / due;
}

/// Holds the aim and sweeps it from low to high and back, a step at each call.
struct Sweep {
  void operator()(Driver& driver) {
    if (degrees + step > 160 || degrees + step < 20) step = -step;
    Aim(driver, degrees += step);
  }

  float degrees = 20;
  float step = 2;
};

} // namespace

double PlayCores() {
  Driver driver({.draw = true});
  AwaitStartUp(driver);
  Begin(driver);
  PaceAndWatch(driver);
  Sweep sweep;
  const Clock::time_point settled = Clock::now() + kSettling;
  while (Clock::now() < settled) sweep(driver);
  return Cores([&] { sweep(driver); });
}

namespace {

/// The main menu once the second mission has been reached, which brings the daily reward, and then `script`.
double MenuCores(const std::string& script) {
  Driver driver({.draw = true});
  AwaitStartUp(driver);
  RunScript(driver,
            "solve\nclaim\ntap NextLevel\nuntil mission 1\nmenu\nuntil popup DailyRewardPopup\n"
            "until buttons Collect\n" +
                script);
  PaceAndWatch(driver);
  driver.RunFor(double(kSettling.count()));
  return Cores([&] { driver.Step(); }, kMenuMeasured);
}

} // namespace

double RestCores() { return MenuCores("tap Collect\nuntil popup none\n"); }

double RewardCores() { return MenuCores(""); }

} // namespace Bench
