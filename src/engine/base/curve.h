#pragma once

#include <utility>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// A value that changes over time, straight between its keys and level beyond them.
/// Content writes `[[time, value], ...]` in rising time, or one bare value for a constant.
template <class T>
struct Keyframes {
  std::vector<std::pair<float, T>> keys;

  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
      const auto& [fromTime, from] = keys[i - 1];
      const auto& [toTime, to] = keys[i];
      if (time < toTime) return LerpUnclamped(from, to, InverseLerp(fromTime, toTime, time));
    }
    return keys.back().second;
  }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

} // namespace Engine
