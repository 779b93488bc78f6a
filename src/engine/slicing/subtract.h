#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/polygon.h"

namespace Engine {

struct Remains {
  std::vector<Polygon> regions;
  float areaBefore = 0;
};

/// What is left of `shape` outside `cutter`, or nothing when the cutter does not bite into it.
std::optional<Remains> Subtract(std::span<const Contour> shape, const Contour& cutter);

} // namespace Engine
