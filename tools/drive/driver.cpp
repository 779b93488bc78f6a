/*
 * Runs the game frame by frame and feeds it a finger's touches. Waits and touches all advance the
 * game through `Step`, which moves it on by 1/fps of a second and throws once the platform reports
 * a failure. Seconds here are therefore counts of frames, however long those take on the wall
 * clock.
 */
#include "drive/driver.h"

#include <ctime>

#include "drive/state.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "engine/render/graphics.h"

namespace Drive {
namespace {

constexpr int64_t kFixedDate = 1'800'000'000; // 2027-01-15 08:00 UTC
constexpr double kDragSeconds = 0.3;

} // namespace

Driver::Driver(DriverOptions given) : options(std::move(given)) {
  // A folder that outlives the run may meet the real game's dates, so there the calendar starts now.
  const bool temporary = options.launch.dataFolder.empty();
  // The folder is a member declared before `application`, so it is destroyed after the game that
  // uses it.
  if (temporary) options.launch.dataFolder = temporaryFolder.emplace().Path();
  using Display = ApplicationOptions::Display;
  application = Launch(options.launch, {.display = options.draw ? Display::Offscreen : Display::None,
                                        .screenSize = options.screenSize,
                                        .seed = options.seed,
                                        .virtualCalendar = temporary ? kFixedDate : std::time(nullptr)});
  Graphics::SetScreenWatched(options.watch);
  CountErrorsFromHere();
  Step();
}

void Driver::Step() {
  const auto frame = [this] { application->RunFrame(1.0 / options.fps); };
  aroundFrame ? aroundFrame(frame) : frame();
  if (!Platform::Failure().empty()) throw StepFailed(Platform::Failure());
}

void Driver::RunFor(double seconds) {
  // Rounds to whole frames: at 60 fps 0.25 s is 15 frames, and 0.008 s is none.
  for (int64_t frames = std::llround(seconds * options.fps); frames > 0; --frames) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and after the last, so one that already holds
  // costs no time.
  for (int64_t frames = std::llround(seconds * options.fps); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Await(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (!RunUntil(condition, seconds)) throw StepFailed(fmt::format("waited {} s for {}", seconds, what));
}

void Driver::Touch(Input::PointerEvent::Kind kind, Vec2 pixel) {
  Input::Feed(Input::PointerEvent{kind, pixel});
  Step();
}

void Driver::Tap(Vec2 pixel) {
  Press(pixel);
  Release(pixel);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // At 60 fps this is 18 moves; at very low rates there are still two, so the finger passes a
  // point between the ends.
  const int frames = std::max(2, int(kDragSeconds * options.fps));
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, float(i) / float(frames)));
  Release(to);
}

Image Driver::Picture(bool window) const {
  if (!options.draw) throw StepFailed("pictures need --draw");
  // Unwatched frames may not have been drawn, so the present state is drawn now, without a `Step`.
  Graphics::SetScreenWatched(true);
  Graphics::DrawFrame();
  Graphics::SetScreenWatched(options.watch);
  return window ? Graphics::WindowShot() : Graphics::Screenshot();
}

} // namespace Drive
