#pragma once

#include <array>

#include "engine/base/math.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// The box around this one's corners after `transform`.
  Bounds Transformed(const Mat4& transform) const;
};

/// Where one pass looks from.
class View {
 public:
  /// `pixelHeight` is the target's.
  View(Vec3 position, Quat rotation, const Mat4& projection, int pixelHeight);

  bool Sees(const Bounds& bounds) const;
  /// How far ahead the point is.
  float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
  float PixelsPerUnit(Vec3 point) const;

  Mat4 viewProjection;
  Vec3 position, right, up, forward;
  /// The viewer in homogeneous coordinates: infinitely far back when the view is orthographic.
  Vec4 eye;
  /// Keeps outlines visible from afar.
  float thinnestOutlinePixels = 1.3f;

 private:
  std::array<Vec4, 6> planes;
  float pixelsPerUnitAtOne;
};

} // namespace Engine
