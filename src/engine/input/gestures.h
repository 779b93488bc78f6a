#pragma once

#include <boost/describe/enum.hpp>

#include "engine/input/gesture_recognizer.h"

namespace Engine {

/// Begins at the press, and ends at a release that comes soon enough and near enough.
class TapRecognizer : public GestureRecognizer {
 public:
  float thresholdUnits = 0.3f;
  float thresholdSeconds = 0.4f;

 private:
  std::optional<GestureState> WhileHeld() override;
  bool OnRelease() override;
};

/// Begins once the finger has been down long enough, then executes in every frame. Straying farther than the
/// threshold fails it at any time.
class LongPressRecognizer : public GestureRecognizer {
 public:
  float thresholdUnits = 0.3f;
  float minimumDurationSeconds = 0.6f;

 private:
  std::optional<GestureState> WhileHeld() override;
  bool OnRelease() override;
};

/// Begins once the finger has moved, then executes in every frame. More fingers may join it.
class PanRecognizer : public GestureRecognizer {
 public:
  PanRecognizer();

  float thresholdUnits = 0.05f;

 private:
  std::optional<GestureState> WhileHeld() override;
};

BOOST_DEFINE_ENUM_CLASS(SwipeDirection, Left, Right, Down, Up, Any)

/// A swipe ends as soon as it is one; again and again while the finger keeps going; or at the release.
enum class SwipeEndMode { EndImmediately, EndContinuously, EndWhenTouchEnds };

/// A long and quick movement along one axis. It only ends or fails.
class SwipeRecognizer : public GestureRecognizer {
 public:
  /// The way that the last swipe went.
  SwipeDirection EndDirection() const { return endDirection; }

  SwipeDirection direction = SwipeDirection::Any;
  SwipeEndMode endMode = SwipeEndMode::EndImmediately;
  float minimumDistanceUnits = 1;
  float minimumSpeedUnits = 3;
  float directionThreshold = 1.5f; ///< How many times farther it must go along its axis than across it.

 private:
  std::optional<GestureState> WhileHeld() override;
  bool OnRelease() override { return Recognize(); }
  bool Repeats() const override { return endMode == SwipeEndMode::EndContinuously; }
  bool Recognize();

  SwipeDirection endDirection = SwipeDirection::Any;
};

} // namespace Engine
