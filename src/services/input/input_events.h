#pragma once

#include <vector>

#include "engine/input/gestures.h"

// Points and lengths are screen pixels, and directions are unit vectors.
namespace Ferrowin {

/// `InputEnded` also follows a gesture that failed. `InterruptInput` asks to abort the stroke in progress.
BOOST_DEFINE_ENUM_CLASS(GenericInputEvents, InputStarted, InputEnded, InterruptInput)

struct OnDragInputStart {
  Vec2 InputPoint;
};

struct OnDragInputUpdate {
  Vec2 InputPoint;
};

struct OnDragInputEnd {
  Vec2 StartPoint;
  Vec2 EndPoint;
};

/// A point of the stroke in progress.
struct OnInputArea {
  Vec2 DecimalOfInputArea;    ///< Fractions of the drawing area, from its bottom left.
  float InputAreaXYRatio = 1; ///< The area's width over its height.
};

/// A whole stroke of at least one point, in the terms of `OnInputArea`.
struct OnDrawInputEnd {
  std::vector<Vec2> InputDecimals;
  float InputAreaXYRatio = 1;
};

struct OnInputDirection {
  Vec2 InputOrigin;
  Vec2 Direction;
  float InputLength = 0;
};

struct OnSwipeEnd {
  Vec2 StartPoint;
  Vec2 EndPoint;
  Vec2 Direction;
  float AverageSpeed = 0;
  SwipeDirection EndDirection = SwipeDirection::Any;
};

struct OnTapAndTimeInput {
  float Accuracy = 0; ///< From 0 to 1.
};

} // namespace Ferrowin
