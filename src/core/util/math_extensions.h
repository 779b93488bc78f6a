#pragma once

#include "engine/base/math.h"

namespace Ferrowin {

namespace MathExtensions {

/// Maps the first range onto the second, without clamping.
constexpr float Map(float value, float from1, float to1, float from2, float to2) {
  return LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
}

} // namespace MathExtensions

namespace RotationLerp {

/// Between two angles in degrees. It crosses 0 only downwards: 10 to 350 goes the short way, 350 to 10
/// doesn't.
float Lerp(float a, float b, float t);

} // namespace RotationLerp
} // namespace Ferrowin
