/*
 * Drops repeated points, then widens the line into rungs.
 */
#include "services/drawing/line_band.h"

namespace Ferrowin {

std::vector<Vec3> WithoutRepeats(Line line) {
  std::vector<Vec3> points;
  for (const Vec3& point : line) {
    // Compares x and y with the last kept point, so a change in z alone counts as a repeat.
    if (points.empty() || Normalized(Vec2(point - points.back())) != Vec2(0)) points.push_back(point);
  }
  return points;
}

std::vector<Rung> BandAround(Line line, float height) {
  const std::vector<Vec3> points = WithoutRepeats(line);
  std::vector<Rung> band;
  Vec2 way{-1, 0};
  for (size_t i = 0; i < points.size(); ++i) {
    if (i + 1 < points.size()) way = Normalized(Vec2(points[i + 1] - points[i]));
    // Walking along (1, 0) with height 2 gives (0, 1), which puts left above.
    const Vec2 side = Vec2(-way.y, way.x) * (height / 2);
    band.push_back({Vec2(points[i]) + side, Vec2(points[i]) - side});
  }
  return band;
}

} // namespace Ferrowin
