#pragma once

#include "services/drawing/line_band.h"

namespace Ferrowin {

class ILineOptimizer {
 public:
  virtual ~ILineOptimizer() = default;
  virtual std::vector<Vec3> GetOptimizedLine(Line originalLine) const = 0;
};

/// Thins a line towards `maxLinePoints` by dropping the points that matter least to its shape. The tolerance
/// starts at the factor and grows by it with each pass; the ends always stay.
class LineOptimizer2DPolishing : public ILineOptimizer {
 public:
  LineOptimizer2DPolishing(int maxLinePoints, float optimizationPrecisionFactor)
      : _maxLinePoints(maxLinePoints), _optimizationPrecisionFactor(optimizationPrecisionFactor) {}

  std::vector<Vec3> GetOptimizedLine(Line originalLine) const override;
  /// The squared distance, despite the name.
  static float GetSqrtDistanceFromLineSegment(Vec2 p, Vec2 a, Vec2 b);

 private:
  static constexpr int _maxSimplifyTries = 30;

  static std::vector<Vec3> Thinned(Line line, float tolerance);

  int _maxLinePoints;
  float _optimizationPrecisionFactor;
};

} // namespace Ferrowin
