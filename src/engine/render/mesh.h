#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// Coloured triangles. The cross product (b - a) x (c - a) of each points out of the solid.
class Mesh {
 public:
  struct Point {
    Vec3 position;
    Vec3 normal;
    Pixel color = {255, 255, 255, 255};
    bool lit = true;
    bool outlined = true;
    /// A ball within the solid that the point bounds, as centre and radius; none with a radius of 0. What
    /// lies behind it, seen from anywhere, is hidden by the solid, and so is the outline there.
    Vec4 core{0};
  };

  /// How `Draw` dresses the mesh.
  struct Look {
    Pixel tint;
    bool lit;
    float outlineWidth; ///< In world units.
    Pixel outlineColor;
  };

  Mesh() = default;
  /// Three indices a triangle. Throws `std::out_of_range` for an index without a vertex.
  Mesh(std::vector<Point> points, std::vector<uint32_t> triangles);
  /// White, with the normals worked out from the triangles.
  Mesh(std::span<const Vec3> vertices, std::vector<uint32_t> triangles);

  const std::vector<Point>& Points() const { return points; }
  const std::vector<uint32_t>& Triangles() const { return triangles; }
  size_t VertexCount() const { return points.size(); }
  size_t TriangleCount() const { return triangles.size() / 3; }
  /// The corners of the box that holds every point.
  Vec3 Min() const { return min; }
  Vec3 Max() const { return max; }

  /// Each normal becomes the mean of those of the triangles that meet there, weighted by their areas.
  void RecalculateNormals();

  /// Adds the triangles that face `eye` (a point, or with w = 0 a direction). Those that face away are
  /// swollen and darkened, and show as the outline, but for those that the cores of their corners hide.
  void Draw(DrawList& list, const Mat4& toWorld, Vec4 eye, const Look& look) const;

 private:
  void Measure();

  std::vector<Point> points;
  std::vector<uint32_t> triangles;
  std::vector<Vec4> planes; // of the triangles
  Vec3 min, max;
};

} // namespace Engine
