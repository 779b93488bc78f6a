/*
 * Flattens a line to z = 0 and thins it in passes with a growing tolerance, until it is short
 * enough or the passes run out.
 */
#include "services/drawing/line_optimizer.h"

namespace Ferrowin {

std::vector<Vec3> LineOptimizer2DPolishing::GetOptimizedLine(Line originalLine) const {
  std::vector<Vec3> line;
  for (const Vec3& point : originalLine) line.emplace_back(point.x, point.y, 0);
  for (int pass = 1; pass <= _maxSimplifyTries && std::ssize(line) > _maxLinePoints; ++pass) {
    line = Thinned(line, float(pass) * _optimizationPrecisionFactor);
  }
  return line;
}

std::vector<Vec3> LineOptimizer2DPolishing::Thinned(Line line, float tolerance) {
  std::vector<Vec3> kept;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool isEnd = i == 0 || i + 1 == line.size();
    // Measures against the last kept point and the next original one. The first point is always
    // kept, so `kept.back()` exists here. Squaring the tolerance matches the squared distance.
    if (isEnd || GetSqrtDistanceFromLineSegment(line[i], kept.back(), line[i + 1]) > tolerance * tolerance) {
      kept.push_back(line[i]);
    }
  }
  return kept;
}

float LineOptimizer2DPolishing::GetSqrtDistanceFromLineSegment(Vec2 p, Vec2 a, Vec2 b) {
  const float along = InverseLerp(0, glm::dot(b - a, b - a), glm::dot(b - a, p - a));
  const Vec2 gap = p - Lerp(a, b, along);
  return glm::dot(gap, gap);
}

} // namespace Ferrowin
