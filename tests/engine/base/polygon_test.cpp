/*
 * Checks triangulation by adding up the signed areas of the triangles and comparing the sum with
 * the area worked out by hand.
 */
#include "engine/base/polygon.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Polygon, TrianglesCoverTheRegionOnceAndAnticlockwise) {
  const Contour outer = Polygon::Box({}, {6, 6}).outline, hole = Polygon::Box({}, {4, 4}).outline;
  // The island case is 36 - 16 + 1 = 21; the crossing outline is two triangles of area 1.
  const std::pair<std::vector<Contour>, float> cases[] = {
      {{{{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}}, 3},       // concave and clockwise
      {{outer, hole, Polygon::Box({}, {1, 1}).outline}, 21}, // an island in a hole
      {{{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2},               // crosses itself
      {{{{0, 0}, {1, 1}}, {}}, 0},
  };
  for (const auto& [contours, expected] : cases) {
    const Triangulation mesh = Triangulate(contours);
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      // Signed on purpose: a clockwise triangle would lower the sum and an overlapping one would
      // raise it.
      area += SignedArea(Contour{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                 mesh.vertices[mesh.indices[i + 2]]});
    }
    EXPECT_FLOAT_EQ(area, expected);
  }
}

} // namespace
} // namespace Engine
