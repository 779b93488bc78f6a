#pragma once

#include <functional>
#include <optional>

/// Factories of easing curves, which shape a progress of 0 to 1 (see UtilityRoutineBuilder::SetLerpModifier).
namespace Ferrowin::LerpCurves {

using Curve = std::function<float(float)>;

/// Rises from `constant` to `constant + multiplier` at the middle and falls back.
Curve Bounce(float constant, float multiplier, float power);
Curve EaseInOut(float power);
/// Holds 1 until `delayPercentage`, then falls.
Curve DelayedEaseOut(float delayPercentage, float multiplier, float power);
/// Falls from `constant + multiplier` to `constant`.
Curve EaseOut(float constant, float multiplier, float power);
/// Rises from `constant` to `constant + multiplier`.
Curve EaseIn(float constant, float multiplier, float power);
/// A tent: 0 at both ends, 1 at the middle.
const Curve& PingPong();

Curve Add(Curve f1, Curve f2);
Curve Multiply(Curve f1, Curve f2);
/// Runs the whole of `func` within [0, factor], then holds `baseLine`, or the curve's last value.
Curve Scale(float factor, Curve func, std::optional<float> baseLine = {});
/// Runs the stretch of `func` from `start` to `end`.
Curve InputRange(Curve func, float start, float end);
/// Feeds the output of `a` into `b`.
Curve Feed(Curve a, Curve b);

} // namespace Ferrowin::LerpCurves
