/*
 * Sets up the engine's services, runs the frame loop and takes everything down again. Run polls
 * the window, then either idles while paused or calls RunFrame, which takes input, physics, game
 * code, animation and drawing through a fixed order, and then sleeps until the next frame is due.
 * Most services are global, so the order of calls in the constructor, the destructor and RunFrame
 * is what keeps them consistent.
 */
#include "engine/application.h"

#include <chrono>
#include <csignal>
#include <ranges>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/animation/follow_constraint.h"
#include "engine/animation/tween.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio.h"
#include "engine/base/background.h"
#include "engine/base/log.h"
#include "engine/base/log_line.h"
#include "engine/base/random.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/pointer_router.h"
#include "engine/device/data_folder.h"
#include "engine/device/platform.h"
#include "engine/device/preferences.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/input/input.h"
#include "engine/input/platform_events.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/timing/delayed_calls.h"
#include "engine/timing/routine_scheduler.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Display = ApplicationOptions::Display;

constexpr double kLongestBackgroundWait = 60;
constexpr auto kPausedPoll = std::chrono::milliseconds(50);

// A signal handler may portably write little more than this type, so it only sets the flag, and
// Run looks at it before each round.
volatile std::sig_atomic_t signalled = 0;

} // namespace

Application::Application(const ApplicationOptions& options)
    : repeatable(options.virtualCalendar.has_value()) {
  // A peer that goes away, or a file that may grow no more, is an error to report and no reason to die.
  HandleSignal(SIGPIPE, SIG_IGN);
  HandleSignal(SIGXFSZ, SIG_IGN);
  if (options.display == Display::Window) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) HandleSignal(signal, [](int) { signalled = 1; });
  }

  Random::SeedAll(options.seed);
  // The run's clock is made here, before any background work that may read the calendar.
  repeatable ? Time::UseVirtualCalendar(*options.virtualCalendar) : Time::UseWallCalendar();
  Bundle::Mount("resources", Bundle::ReadFile("resources"));
  DataFolder::Use(options.dataFolder);
  folderLock.emplace(DataFolder::Path());
  Log::KeepIn(DataFolder::PathOf("log.txt"));
  Preferences::Open(DataFolder::PathOf("preferences.db"), options.beforeNewPreferences,
                    options.keptWithPreferences);
  DataFolder::Keep(DataFolder::PathOf("preferences.db"));

  // Undrawn, the game sees the screen that a window of that size would show.
  Graphics::SetScreenSize(Vec2i(Window::PictureSizeIn(options.screenSize)));
  // The window stays null from here, and Run can't be used, since PollWindow dereferences it.
  if (options.display == Display::None) return;
  window = std::make_unique<Window>(
      WindowOptions{options.title, options.screenSize, options.display == Display::Offscreen});
  Graphics::SetDevice(CreateGlDevice(*window));
  Graphics::SetScreenSize(window->PictureSize());
  Graphics::SetWindowSize(Vec2i(window->PixelSize()));
  // An offscreen run has a device to draw with, but is not interactive and opens no audio.
  if (options.display == Display::Offscreen) return;
  Platform::SetInteractive(true);
  Audio::Open();
}

// Game code hears of the pause and the quit while its scenes still exist. Preferences close and
// the device is replaced only after the last dead objects have been collected.
Application::~Application() {
  SetPaused(true);
  World::Get().NotifyQuit();
  Scenes::UnloadAll();
  RoutineScheduler::Clear();
  DelayedCalls::Clear();
  Tweens::Clear();
  Background::Shutdown();
  while (!Bundle::All().empty()) Bundle::All().back()->Unload();
  World::Get().CollectDead();
  Audio::Close();
  Preferences::Close();
  Graphics::SetDevice(std::make_shared<NullDevice>());
  Log::KeepIn("");
  // Programs that the process starts later inherit what it ignores.
  for (const auto& [signal, handler] : std::views::reverse(earlierHandlers)) std::signal(signal, handler);
  signalled = 0;
}

void Application::HandleSignal(int signal, void (*handler)(int)) {
  earlierHandlers.emplace_back(signal, std::signal(signal, handler));
}

void Application::Run() {
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  while (!Platform::Wished().quit && !signalled) {
    PollWindow();
    const Clock::time_point now = Clock::now();
    // Measured before the pause check, so the time spent paused isn't handed to the first frame
    // afterwards as one long step.
    const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
    if (paused) {
      // Finished background work is still delivered during a pause, though no frames run.
      Background::Deliver();
      std::this_thread::sleep_for(kPausedPoll);
      continue;
    }
    RunFrame(elapsed.count());
    // Counted from when the frame was due, so that oversleeping doesn't add up; but lost time is not made up
    // for.
    due = std::max(
        due + std::chrono::nanoseconds(1'000'000'000 / std::max(Platform::Wished().framesPerSecond, 1)),
        Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Application::PollWindow() {
  const WindowNews news = PollPlatformEvents(*window);
  // Or-ed in, so that a quit wished for elsewhere isn't cleared by a window that is still open.
  Platform::Wished().quit |= news.closed;
  if (news.focused) SetFocused(*news.focused);
  if (news.minimised) SetPaused(*news.minimised);
  if (news.exposed) Graphics::Refresh();
  window->SetMaxPictureHeight(Platform::Wished().maxPictureHeight);
  Graphics::SetScreenSize(window->PictureSize());
  Graphics::SetWindowSize(Vec2i(window->PixelSize()));
}

void Application::RunFrame(double seconds) {
  World& world = World::Get();
  // A repeatable run waits for background work, so that the frame in which a result arrives
  // doesn't hang on thread timing.
  if (repeatable) Background::WaitIdle(kLongestBackgroundWait);
  CheckKeptFiles();
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  Background::Deliver();

  StepPhysics();

  PointerRouter::Dispatch();
  GestureDispatcher::Dispatch();
  world.Run(World::Phase::Frame);
  DelayedCalls::RunDue();
  RoutineScheduler::Resume(Wait::Phase::Frame);
  // Comes after game code and routines, so a tween made by them in this frame is passed over here
  // and first moves in the next.
  Tweens::Update();
  Animator::UpdateAll();

  world.Run(World::Phase::AfterFrame);
  Draw();

  RoutineScheduler::Resume(Wait::Phase::EndOfFrame);
  // Scene changes and destruction wait until the frame is drawn, so the phases above don't have
  // objects removed by these calls midway.
  Scenes::ActivatePending();
  world.DestroyDoomed();
  RoutineScheduler::Sweep();
  world.CollectDead();
}

void Application::CheckKeptFiles() const {
  const std::string* gone = DataFolder::Vanished();
  // An earlier failure is kept, which also stops this one from being reported again every frame.
  if (!gone || !Platform::Failure().empty()) return;
  Platform::Fail(
      fmt::format("{} was removed or replaced while the game ran, and what the game saves from "
                  "now on would be lost; put the file back before the game starts again",
                  *gone));
}

void Application::StepPhysics() {
  // A frame may take no step or several, depending on how many the clock hands out.
  while (Time::NextFixedStep()) {
    World::Get().Run(World::Phase::PhysicsStep);
    Physics::Step(Time::FixedStep());
    RoutineScheduler::Resume(Wait::Phase::PhysicsStep);
  }
}

void Application::Draw() {
  // Must come before the constraints, which read the drawn pose of their sources; layout and
  // drawing then see the followers in place.
  Physics::Interpolate(Time::StepBlend());
  FollowConstraint::ApplyAll();
  Canvases::Layout();
  Log::Guarded(Graphics::DrawFrame);
}

void Application::SetPaused(bool value) {
  // Repeated values stop here, so the destructor's pause isn't announced twice to a game that is
  // already paused.
  if (std::exchange(paused, value) == value) return;
  Audio::SetPaused(paused);
  World::Get().NotifyPause(paused);
}

void Application::SetFocused(bool value) {
  if (std::exchange(focused, value) != value) World::Get().NotifyFocus(focused);
}

} // namespace Engine
