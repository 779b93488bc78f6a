#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Ferrowin {

/// A drawn polyline in the plane z = 0.
using Line = std::span<const Vec3>;

/// The line without the points that repeat the one before, since a segment of no length has no direction.
std::vector<Vec3> WithoutRepeats(Line line);

/// Where a band crosses a point of its line. Left and right are as seen when walking along it.
struct Rung {
  Vec2 left;
  Vec2 right;
};

/// One rung a distinct point, square to the segment that follows it; corners are not mitred. The last point
/// takes the last segment's direction, and the rung of a lone point runs upwards from `left`.
std::vector<Rung> BandAround(Line line, float height);

} // namespace Ferrowin
