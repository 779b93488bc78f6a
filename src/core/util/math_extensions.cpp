/*
 * Interpolates angles after wrapping both into one turn.
 */
#include "core/util/math_extensions.h"

#include "engine/base/math.h"

namespace Ferrowin {

float RotationLerp::Lerp(float a, float b, float t) {
  const float from = Wrap(a, 360);
  const float to = Wrap(b, 360);
  // From 10 to 350 the target becomes -10, 20 away instead of 340.
  return Engine::Lerp(from, std::abs(from - to) < std::abs(from - (to - 360)) ? to : to - 360, t);
}

} // namespace Ferrowin
