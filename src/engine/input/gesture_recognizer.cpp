/*
 * Turns each frame's touches into gesture states. Dispatch runs Update on the added recognizers;
 * Update adopts accepted presses, has Measure fold the tracked touches into focus, travel and
 * velocity, and passes the number still down to Judge, whose answer, if any, Report stores and
 * sends to the subscribers. Subclasses decide through WhileHeld and OnRelease. The final state
 * stays after the fingers lift, until Remove or the next accepted press resets it.
 */
#include "engine/input/gesture_recognizer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/canvas/canvases.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/timing/time.h"

namespace Engine {
namespace {

constexpr float kUnitsAcrossScreen = 3;
constexpr float kVelocityFollow = 30; // per second

struct Dispatching {
  std::vector<Ref<GestureRecognizer>> recognizers;
};

// The run's.
Dispatching& Current() { return RunState<Dispatching>(); }

bool IsAdded(const Ref<GestureRecognizer>& recognizer) {
  return recognizer && std::ranges::find(Current().recognizers, recognizer) != Current().recognizers.end();
}

} // namespace

float GestureRecognizer::Elapsed() const { return float(Time::RealNow() - startTime); }

Vec2 GestureRecognizer::ToUnits(Vec2 pixels) {
  const Vec2 screen = Graphics::ScreenSize();
  return pixels * kUnitsAcrossScreen / std::min(screen.x, screen.y);
}

void GestureRecognizer::Update() {
  const bool wasIdle = touches.empty();
  for (const Input::Touch& touch : Input::Touches()) {
    if (touch.pressed && Accepts(touch.position)) touches.push_back(touch.id);
  }
  if (touches.empty()) return;

  // A repeat restarts before Measure, so this frame's movement already counts towards the next
  // gesture.
  if (!wasIdle && state == GestureState::Ended && Repeats()) Restart();
  const int held = Measure();
  // Comes after Measure, as startFocus is taken from the focus of the new touches.
  if (wasIdle) Restart();
  mostTouches = std::max(mostTouches, held);
  if (const auto next = Judge(held)) Report(*next);
}

bool GestureRecognizer::Accepts(Vec2 press) const {
  if (!view) return true;
  const SceneObject* hit = Canvases::HitTest(press);
  return view->IsActive() && (!hit || hit->IsSelfOrBelow(*view));
}

int GestureRecognizer::Measure() {
  // Taken before released touches are dropped, so a finger still counts in the frame it lifts. Of
  // two fingers, one that moves 10 pixels alone gives a travel of 5.
  const float share = 1.f / float(touches.size());
  Vec2 moved;
  focus = {};
  for (const Input::Touch& touch : Input::Touches()) {
    if (std::ranges::find(touches, touch.id) == touches.end()) continue;
    focus += touch.position * share;
    moved += touch.moved * share;
    if (touch.released) std::erase(touches, touch.id);
  }
  travel += moved;
  if (const float seconds = Time::RealDelta(); seconds > 0) {
    // The old velocity's weight shrinks with the frame's length: over 1/60 s it is exp(-0.5),
    // about 0.61.
    velocity = Lerp(moved / seconds, velocity, std::exp(-kVelocityFollow * seconds));
  }
  return int(touches.size());
}

void GestureRecognizer::Restart() {
  state = GestureState::Possible;
  startTime = Time::RealNow();
  startFocus = focus;
  travel = velocity = {};
  mostTouches = int(touches.size());
}

std::optional<GestureState> GestureRecognizer::Judge(int held) {
  using enum GestureState;
  if (state == Ended || state == Failed) return std::nullopt;
  if (held > maximumNumberOfTouchesToTrack) return Failed;
  const bool enough = mostTouches >= minimumNumberOfTouchesToTrack;
  if (held == 0) return enough && OnRelease() ? Ended : Failed;
  if (state == EndPending) return std::nullopt;
  // When one of two fingers lifts from a gesture that has begun, it waits as EndPending until the
  // last release settles it above.
  if (held < mostTouches) return HasBegun() ? std::optional(EndPending) : std::nullopt;
  return enough ? WhileHeld() : std::nullopt;
}

void GestureRecognizer::Report(GestureState next) {
  state = next;
  const Ref self = this; // a subscriber may destroy the recognizer
  for (const Callback& callback : std::vector(callbacks)) {
    if (self && !callback.target.IsGone()) Log::Guarded([&] { callback.call(*self); });
  }
}

void GestureDispatcher::Add(GestureRecognizer& recognizer) {
  if (!IsAdded(recognizer)) Current().recognizers.emplace_back(recognizer);
}

void GestureDispatcher::Remove(GestureRecognizer& recognizer) {
  std::erase(Current().recognizers, &recognizer);
  recognizer.touches.clear();
  recognizer.state = GestureState::Possible;
}

void GestureDispatcher::Dispatch() {
  std::erase(Current().recognizers, nullptr);
  if (Input::Touches().empty()) return;
  // A copy, as a callback may add or remove recognizers; IsAdded skips those that left during the
  // pass.
  for (const Ref<GestureRecognizer>& recognizer : std::vector(Current().recognizers)) {
    if (IsAdded(recognizer)) recognizer->Update();
  }
}

} // namespace Engine
