/*
 * Decides when each kind of gesture begins, goes on, ends or fails. The base class asks WhileHeld
 * while a live gesture has all its fingers down, and OnRelease once the last has lifted; a
 * WhileHeld without a value leaves the state as it was.
 */
#include "engine/input/gestures.h"

#include <limits>

namespace Engine {

using enum GestureState;

std::optional<GestureState> TapRecognizer::WhileHeld() {
  if (!HasBegun()) return Began;
  return OnRelease() ? std::nullopt : std::optional(Failed);
}

bool TapRecognizer::OnRelease() {
  return glm::length(Travel()) <= thresholdUnits && Elapsed() <= thresholdSeconds;
}

std::optional<GestureState> LongPressRecognizer::WhileHeld() {
  if (glm::length(Travel()) > thresholdUnits) return Failed;
  if (HasBegun()) return Executing;
  return Elapsed() >= minimumDurationSeconds ? std::optional(Began) : std::nullopt;
}

// The distance is tested again, as the frame of the release may bring movement that WhileHeld
// never sees.
bool LongPressRecognizer::OnRelease() { return HasBegun() && glm::length(Travel()) <= thresholdUnits; }

PanRecognizer::PanRecognizer() { maximumNumberOfTouchesToTrack = std::numeric_limits<int>::max(); }

std::optional<GestureState> PanRecognizer::WhileHeld() {
  if (HasBegun()) return Executing;
  return glm::length(Travel()) >= thresholdUnits ? std::optional(Began) : std::nullopt;
}

std::optional<GestureState> SwipeRecognizer::WhileHeld() {
  return endMode != SwipeEndMode::EndWhenTouchEnds && Recognize() ? std::optional(Ended) : std::nullopt;
}

bool SwipeRecognizer::Recognize() {
  using enum SwipeDirection;
  const Vec2 way = Travel();
  if (glm::length(way) < minimumDistanceUnits) return false;
  if (glm::length(ToUnits(Velocity())) < minimumSpeedUnits) return false;

  const Vec2 reach = glm::abs(way);
  // With a threshold of 1.5, (1.2, 0.6) passes, as 1.2 >= 0.9, and goes Right, while (1.2, 0.9)
  // falls short of 1.35.
  if (std::max(reach.x, reach.y) < directionThreshold * std::min(reach.x, reach.y)) return false;
  const SwipeDirection found = reach.x > reach.y ? (way.x < 0 ? Left : Right) : (way.y < 0 ? Down : Up);
  if (direction != Any && direction != found) return false;
  endDirection = found;
  return true;
}

} // namespace Engine
