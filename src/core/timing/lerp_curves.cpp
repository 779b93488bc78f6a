/*
 * Builds curves as closures over copies of their arguments, so a combined curve outlives the
 * curves it was made from.
 */
#include "core/timing/lerp_curves.h"

#include <algorithm>
#include <cmath>

namespace Ferrowin::LerpCurves {

Curve Bounce(float constant, float multiplier, float power) {
  // The doubled distance from the middle is 1 at both ends and 0 at 0.5. With constant 1,
  // multiplier 2 and power 2, x = 0.25 gives 1 + 2 * (1 - 0.25) = 2.5.
  return [=](float x) { return constant + multiplier * (1 - std::pow(2 * std::abs(x - 0.5f), power)); };
}

Curve EaseInOut(float power) {
  return [=](float x) {
    // Two mirrored halves that meet at 0.5: with power 2, x = 0.25 gives 0.125 and x = 0.75 gives
    // 0.875.
    return x < 0.5f ? 0.5f * std::pow(2 * x, power) : 1 - 0.5f * std::pow(2 - 2 * x, power);
  };
}

Curve DelayedEaseOut(float delayPercentage, float multiplier, float power) {
  return [=](float x) {
    if (x < delayPercentage) return 1.0f;
    return 1 - multiplier * std::pow(1 - (1 - x) * (1 - delayPercentage), power);
  };
}

Curve EaseOut(float constant, float multiplier, float power) {
  return [=](float x) { return constant + multiplier * (1 - std::pow(x, power)); };
}

Curve EaseIn(float constant, float multiplier, float power) {
  return [=](float x) { return constant + multiplier * std::pow(x, power); };
}

const Curve& PingPong() {
  static const Curve curve = [](float x) { return 1 - std::abs(2 * (x - 0.5f)); };
  return curve;
}

Curve Add(Curve f1, Curve f2) {
  return [=](float x) { return f1(x) + f2(x); };
}

Curve Multiply(Curve f1, Curve f2) {
  return [=](float x) { return f1(x) * f2(x); };
}

Curve Scale(float factor, Curve func, std::optional<float> baseLine) {
  return [=](float x) {
    // With a factor of 0.5, x = 0.25 reads `func` at 0.5.
    if (x <= factor) return func(x / factor);
    return baseLine ? *baseLine : func(1);
  };
}

Curve InputRange(Curve func, float start, float end) {
  // `start` may lie above `end`, which plays the stretch backwards: from 1 to 0, x = 0.25 reads
  // `func` at 0.75.
  return [=](float x) { return func(std::lerp(start, end, std::clamp(x, 0.0f, 1.0f))); };
}

Curve Feed(Curve a, Curve b) {
  return [=](float x) { return b(a(x)); };
}

} // namespace Ferrowin::LerpCurves
