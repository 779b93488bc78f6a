#pragma once

#include <vector>

#include "engine/base/polygon.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {

/// A polygon given thickness and a dark rim: what ground looks like, whole or in pieces.
/// Its face is in the plane z = 0, and its walls run back from there.
class Slab {
 public:
  /// Maps the plane onto a texture: uv = origin + position x scale.
  struct Mapping {
    Vec2 origin;
    Vec2 scale;
    Vec2 operator()(Vec2 position) const { return origin + position * scale; }
  };

  Slab() = default;
  explicit Slab(const Polygon& polygon);

  bool IsEmpty() const { return face.indices.empty(); }
  const Rect& Extent() const { return bounds; }
  const Triangulation& Face() const { return face; }

  void DrawFace(DrawList& list, const Mat4& toWorld, const Mapping& mapping, Pixel color) const;
  /// The walls that are in view show the picture from just inside their edge, except that those facing up
  /// have the colour `top` if one is given.
  void DrawWalls(DrawList& list, const Mat4& toWorld, const View& view, float depth, const Mapping& mapping,
                 Pixel color, std::optional<Pixel> top = {}) const;
  void DrawRim(DrawList& list, const Mat4& toWorld, const View& view, float depth) const;

 private:
  struct Edge {
    Vec2 from, to;
    Vec2 normal;
    Vec2 fromMitre, toMitre; // move the edge outwards by one unit, and keep it joined to its neighbours

    bool Faces(Vec4 eye) const { return glm::dot(normal, Vec2(eye) - from * eye.w) > 0; }
  };

  void AddEdges(Contour contour, bool isHole);

  Triangulation face;
  std::vector<Edge> edges;
  Rect bounds;
};

} // namespace Engine
