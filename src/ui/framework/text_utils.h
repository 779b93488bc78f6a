#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/label.h"

namespace Ferrowin {

namespace TextUtils {

/// Counts on a label, which shows what `converter` makes of each number. The tween belongs to the label's
/// object.
inline Tween DOTextInt(Label& text, int startValue, int finalValue, float duration,
                       std::function<std::string(int)> converter) {
  return Tweens::To(
      text.Object(), [startValue] { return startValue; },
      [&text, converter](int value) { text.text = converter(value); }, finalValue, duration);
}

} // namespace TextUtils

} // namespace Ferrowin
