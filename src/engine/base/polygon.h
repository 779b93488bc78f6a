#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// A closed loop of points; the last joins the first.
using Contour = std::vector<Vec2>;

/// Positive when the contour runs anticlockwise.
float SignedArea(std::span<const Vec2> contour);

/// One connected region: an outline and the holes inside it, each of either winding.
struct Polygon {
  Contour outline;
  std::vector<Contour> holes = {};

  static Polygon Box(Vec2 center, Vec2 size);
  /// A regular polygon with the circle's area, and enough sides to stay within 0.01 units of it.
  static Polygon Circle(Vec2 center, float radius);
  /// Sorts loose contours into regions: a contour inside an odd number of others is a hole.
  static std::vector<Polygon> FromContours(std::span<const Contour> contours);

  float Area() const;
  bool Contains(Vec2 point) const;
};

/// Anticlockwise triangles, three indices each.
struct Triangulation {
  std::vector<Vec2> vertices;
  std::vector<unsigned> indices;
};

/// Copes with any input: where contours cross or nest, what lies inside an odd number of them is filled.
Triangulation Triangulate(std::span<const Contour> contours);
Triangulation Triangulate(const Polygon& polygon);

} // namespace Engine
