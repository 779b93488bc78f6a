#pragma once

#include <box2d/b2_polygon_shape.h>

#include <span>
#include <vector>

#include "engine/base/polygon.h"

namespace Engine {

/// Covers the region inside `contours` with convex shapes that are safe to hand to Box2D, which aborts the
/// process on a degenerate one. Slivers too thin for anything to touch are left out.
std::vector<b2PolygonShape> ConvexParts(std::span<const Contour> contours);

} // namespace Engine
