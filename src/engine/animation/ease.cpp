/*
 * Looks up an easing function from GLM in a table indexed by the enum's value. The two lists must
 * keep the same order, since the assertion compares only their lengths.
 */
#include "engine/animation/ease.h"

#include <glm/gtx/easing.hpp>

namespace Engine {

float Eased(Ease ease, float t) {
  using namespace glm;
  // clang-format off
  static constexpr float (*kCurves[])(const float&) = {
      linearInterpolation,
      sineEaseIn, sineEaseOut, sineEaseInOut,
      quadraticEaseIn, quadraticEaseOut, quadraticEaseInOut,
      cubicEaseIn, cubicEaseOut, cubicEaseInOut,
      quarticEaseIn, quarticEaseOut, quarticEaseInOut,
      exponentialEaseIn, exponentialEaseOut, exponentialEaseInOut,
      backEaseIn, backEaseOut, backEaseInOut,
      elasticEaseIn, elasticEaseOut, elasticEaseInOut,
      bounceEaseIn, bounceEaseOut, bounceEaseInOut};
  // clang-format on
  static_assert(sizeof kCurves / sizeof *kCurves == size_t(Ease::InOutBounce) + 1);
  // Only values strictly between 0 and 1 reach the table; NaN fails both tests and gives 0.
  if (t >= 1) return 1;
  return t > 0 ? kCurves[size_t(ease)](t) : 0;
}

} // namespace Engine
