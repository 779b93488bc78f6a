#pragma once

#include <functional>
#include <stdexcept>

#include "app/launch.h"
#include "engine/device/data_folder.h"
#include "engine/input/input.h"
#include "engine/render/image.h"

namespace Drive {

using namespace Ferrowin;

/// The game didn't do what a script's line asked for.
struct StepFailed : std::runtime_error {
  using runtime_error::runtime_error;
};

struct DriverOptions {
  /// Without a data folder the run has a temporary one, and a fixed date.
  LaunchOptions launch;
  uint64_t seed = 1;
  bool draw = false;
  bool watch = false; ///< Draws every frame, as a window would; needs `draw`.
  int fps = 60;
  Vec2i screenSize{576, 1024};
};

/// The real game on a virtual clock, and a finger to play it with.
class Driver {
 public:
  static constexpr double kPatience = 30;

  explicit Driver(DriverOptions options);

  /// Throws `StepFailed` once the game has given up.
  void Step();
  void RunFor(double seconds);
  /// False when time runs out first.
  bool RunUntil(const std::function<bool()>& condition, double seconds = kPatience);
  /// The same, but running out of time fails the step.
  void Await(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);

  /// Each takes one frame.
  void Press(Vec2 pixel) { Touch(Input::PointerEvent::Kind::Press, pixel); }
  void MoveTo(Vec2 pixel) { Touch(Input::PointerEvent::Kind::Move, pixel); }
  void Release(Vec2 pixel) { Touch(Input::PointerEvent::Kind::Release, pixel); }
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);

  /// The screen, or with `window` all that the window shows, bars and all, at the screen's scale.
  Engine::Image Picture(bool window = false) const;
  void SavePicture(const std::string& path, bool window = false) const { Picture(window).SavePng(path); }
  const DriverOptions& Options() const { return options; }
  Application& Game() const { return *application; }

  /// Runs around each frame, in its place; for measuring. It must call the function that it is given.
  std::function<void(const std::function<void()>&)> aroundFrame;

 private:
  void Touch(Input::PointerEvent::Kind kind, Vec2 pixel);

  DriverOptions options;
  std::optional<DataFolder::Temporary> temporaryFolder;
  std::unique_ptr<Application> application;
};

} // namespace Drive
