#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/polygon.h"

namespace Engine {

/// The regions that are left of `shape` outside `cutter`, or nothing when the cutter does not bite into it.
std::optional<std::vector<Polygon>> Subtract(std::span<const Contour> shape, const Contour& cutter);

} // namespace Engine
