#include "engine/timing/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace Engine::Time {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr float kShortestStep = 0.0001f;
// Without this, rounding would put a step that falls on a frame's edge now in one frame, now in the next.
constexpr double kStepTolerance = 1e-6;

double now = 0;
double realNow = 0;
float delta = 0;
float realDelta = 0;
int64_t frameCount = 0;
float scale = 1;

float fixedStep = 0.02f;
// In steps rather than seconds: when slow motion shortens the step, the remainder must not become a burst of
// steps.
double stepsDue = 0;
bool inFixedStep = false;

std::atomic<bool> virtualCalendar = false;
std::atomic<int64_t> calendarOffset = 0;

} // namespace

double Now() { return inFixedStep ? now - stepsDue * fixedStep : now; }
double RealNow() { return realNow; }
float Delta() { return inFixedStep ? fixedStep : delta; }
float RealDelta() { return realDelta; }
int64_t FrameCount() { return frameCount; }

float Scale() { return scale; }
void SetScale(float value) { scale = value > 0 ? value : 0; }

float FixedStep() { return fixedStep; }
void SetFixedStep(float seconds) { fixedStep = seconds > kShortestStep ? seconds : kShortestStep; }
float StepBlend() { return float(std::clamp(stepsDue, 0.0, 1.0)); }
bool InFixedStep() { return inFixedStep; }

int64_t UnixMicroseconds() {
  if (virtualCalendar) return calendarOffset;
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(wall).count() + calendarOffset;
}

void SkipCalendar(double seconds) { calendarOffset += std::llround(seconds * 1e6); }

void UseVirtualCalendar(int64_t unixSeconds) {
  calendarOffset = unixSeconds * 1'000'000;
  virtualCalendar = true;
}

void BeginFrame(double realSeconds) {
  if (virtualCalendar) SkipCalendar(realSeconds);
  const double counted = std::min(realSeconds, kLongestFrame);
  ++frameCount;
  realNow += counted;
  now += counted * scale;
  realDelta = float(counted);
  delta = float(counted * scale);
  stepsDue += counted * scale / fixedStep;
}

bool NextFixedStep() {
  inFixedStep = stepsDue >= 1 - kStepTolerance;
  if (inFixedStep) stepsDue -= 1;
  return inFixedStep;
}

} // namespace Engine::Time
