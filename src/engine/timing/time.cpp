#include "engine/timing/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/base/run.h"

namespace Engine::Time {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr float kShortestStep = 0.0001f;
// Without this, rounding would put a step that falls on a frame's edge now in one frame, now in the next.
constexpr double kStepTolerance = 1e-6;

struct Clock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  int64_t frameCount = 0;
  float scale = 1;

  float fixedStep = 0.02f;
  // In steps rather than seconds: when slow motion shortens the step, the remainder must not become a burst
  // of steps.
  double stepsDue = 0;
  bool inFixedStep = false;

  // Background work reads the calendar, so the application makes this before it starts any.
  std::atomic<bool> virtualCalendar = false;
  std::atomic<int64_t> calendarOffset = 0;
};

Clock& C() { return RunState<Clock>(); } // the run's

} // namespace

double Now() {
  const Clock& clock = C();
  return clock.inFixedStep ? clock.now - clock.stepsDue * clock.fixedStep : clock.now;
}
double RealNow() { return C().realNow; }
float Delta() { return C().inFixedStep ? C().fixedStep : C().delta; }
float RealDelta() { return C().realDelta; }
int64_t FrameCount() { return C().frameCount; }

float Scale() { return C().scale; }
void SetScale(float value) { C().scale = value > 0 ? value : 0; }

float FixedStep() { return C().fixedStep; }
void SetFixedStep(float seconds) { C().fixedStep = seconds > kShortestStep ? seconds : kShortestStep; }
float StepBlend() { return float(std::clamp(C().stepsDue, 0.0, 1.0)); }
bool InFixedStep() { return C().inFixedStep; }

int64_t UnixMicroseconds() {
  if (C().virtualCalendar) return C().calendarOffset;
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(wall).count() + C().calendarOffset;
}

void SkipCalendar(double seconds) { C().calendarOffset += std::llround(seconds * 1e6); }

void UseWallCalendar() {
  C().calendarOffset = 0;
  C().virtualCalendar = false;
}

void UseVirtualCalendar(int64_t unixSeconds) {
  C().calendarOffset = unixSeconds * 1'000'000;
  C().virtualCalendar = true;
}

void BeginFrame(double realSeconds) {
  Clock& clock = C();
  if (clock.virtualCalendar) SkipCalendar(realSeconds);
  const double counted = std::min(realSeconds, kLongestFrame);
  ++clock.frameCount;
  clock.realNow += counted;
  clock.now += counted * clock.scale;
  clock.realDelta = float(counted);
  clock.delta = float(counted * clock.scale);
  clock.stepsDue += counted * clock.scale / clock.fixedStep;
}

bool NextFixedStep() {
  Clock& clock = C();
  clock.inFixedStep = clock.stepsDue >= 1 - kStepTolerance;
  if (clock.inFixedStep) clock.stepsDue -= 1;
  return clock.inFixedStep;
}

} // namespace Engine::Time
