/*
 * Measures, tests, groups and triangulates filled shapes. Point tests count edge crossings, so
 * they don't depend on a contour's winding. Grouping uses those tests to find how deeply contours
 * nest. Triangulation opens a GLU polygon, adds the contours one after another and closes it, and
 * callbacks write the triangles into the result.
 */
#include "engine/base/polygon.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Engine {
namespace {

// Counts the edges that a ray from `point` towards +x crosses; an odd count means inside. From the
// middle of a square it crosses the right edge alone. An empty contour encloses nothing, since the
// loop never runs.
bool Encloses(const Contour& contour, Vec2 point) {
  bool inside = false;
  for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const Vec2& a = contour[i];
    const Vec2& b = contour[j];
    // An end at exactly the point's height counts as below, so a ray through a corner that the
    // outline passes upwards crosses once and not twice. A level edge never straddles, which keeps
    // the division below from being by zero.
    const bool straddles = (a.y > point.y) != (b.y > point.y);
    if (straddles && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

/// Collects contours and runs the GLU tessellator over them, which needs no GL context.
class Tessellator {
 public:
  // Opens the polygon at once and gives GLU the address of `result`, which the callbacks receive.
  // The object must therefore stay where it is, and it serves for a single Finish.
  Tessellator() {
    SetCallback(GLU_TESS_VERTEX_DATA, &OnVertex);
    SetCallback(GLU_TESS_COMBINE_DATA, &OnCrossing);
    // Asking for edge flags makes GLU emit plain triangles rather than fans and strips.
    SetCallback(
        GLU_TESS_EDGE_FLAG, +[](GLboolean) {});
    // Fixes the plane as seen from +z, which makes the triangles come out anticlockwise.
    gluTessNormal(glu.get(), 0, 0, 1);
    gluTessBeginPolygon(glu.get(), &result);
  }

  void Add(const Contour& contour) {
    gluTessBeginContour(glu.get());
    for (const Vec2& point : contour) {
      GLdouble coordinates[3] = {point.x, point.y, 0};
      gluTessVertex(glu.get(), coordinates, AddVertex(result, point));
    }
    gluTessEndContour(glu.get());
  }

  Triangulation Finish() {
    gluTessEndPolygon(glu.get());
    return std::move(result);
  }

 private:
  template <class Function>
  void SetCallback(GLenum which, Function* function) {
    gluTessCallback(glu.get(), which, reinterpret_cast<_GLUfuncptr>(function));
  }

  // GLU identifies a vertex by a pointer that must not be null, so ours is its index plus one.
  static void* AddVertex(Triangulation& mesh, Vec2 point) {
    mesh.vertices.push_back(point);
    // The size after the push is that number: 1 for the first vertex, which OnVertex turns back
    // into index 0. An address into the vector would not survive its growth.
    return reinterpret_cast<void*>(mesh.vertices.size());
  }
  static void OnVertex(void* vertex, Triangulation* mesh) {
    mesh->indices.push_back(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(vertex) - 1));
  }
  // Where edges cross, GLU needs a vertex that no contour has. It joins the same list, so the mesh
  // can have more vertices than were added.
  static void OnCrossing(const GLdouble at[3], void* [4], GLfloat[4], void** vertex, Triangulation* mesh) {
    *vertex = AddVertex(*mesh, Vec2(at[0], at[1]));
  }

  Triangulation result;
  std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> glu{gluNewTess(), &gluDeleteTess};
};

} // namespace

// The shoelace sum, which is twice the area: 2 for an anticlockwise unit square, so 1. Doubles
// keep the products from losing digits far from the origin.
float SignedArea(std::span<const Vec2> contour) {
  double twice = 0;
  for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++)
    twice += double{contour[j].x} * contour[i].y - double{contour[i].x} * contour[j].y;
  return static_cast<float>(twice / 2);
}

Polygon Polygon::Box(Vec2 center, Vec2 size) {
  const Vec2 low = center - size / 2.0f, high = center + size / 2.0f;
  return {{low, {high.x, low.y}, high, {low.x, high.y}}};
}

Polygon Polygon::Circle(Vec2 center, float radius) {
  // Sides grow with the root of the radius: radius 1 gets 20, 0.25 would get 10 and is raised to
  // 12, 100 would get 200 and is held at 128.
  const int sides = std::clamp(static_cast<int>(20 * std::sqrt(std::abs(radius))), 12, 128);
  const float step = 2 * kPi / static_cast<float>(sides);
  // A polygon with corners on the circle has too little area, by the ratio sin(step) / step, so
  // the corners move out. With 12 sides they lie at 1.023 times the radius.
  const float reach = radius * std::sqrt(step / std::sin(step));
  Polygon circle;
  for (int i = 0; i < sides; ++i) {
    const float angle = step * static_cast<float>(i);
    circle.outline.push_back(center + reach * Vec2(std::cos(angle), std::sin(angle)));
  }
  return circle;
}

// Takes a contour's depth to be the number of others around its first point, so contours must not
// cross. Of three nested squares, with depths 0, 1 and 2, the first becomes a region with the
// second as its hole, and the third a region of its own.
std::vector<Polygon> Polygon::FromContours(std::span<const Contour> contours) {
  const auto depthOf = [&](const Contour& contour) {
    return std::ranges::count_if(contours, [&](const Contour& other) {
      return &other != &contour && !contour.empty() && Encloses(other, contour.front());
    });
  };
  std::vector<Polygon> regions;
  for (const Contour& outline : contours) {
    const auto depth = depthOf(outline);
    if (outline.size() < 3 || depth % 2 == 1) continue;
    Polygon& region = regions.emplace_back(Polygon{outline});
    for (const Contour& hole : contours) {
      const bool inside = &hole != &outline && hole.size() >= 3 && Encloses(outline, hole.front());
      // Only holes one level down belong here; a deeper one belongs to an island inside a hole.
      if (inside && depthOf(hole) == depth + 1) region.holes.push_back(hole);
    }
  }
  return regions;
}

float Polygon::Area() const {
  float area = std::abs(SignedArea(outline));
  for (const Contour& hole : holes) area -= std::abs(SignedArea(hole));
  return area;
}

bool Polygon::Contains(Vec2 point) const {
  return Encloses(outline, point) &&
         std::ranges::none_of(holes, [&](const Contour& hole) { return Encloses(hole, point); });
}

Triangulation Triangulate(std::span<const Contour> contours) {
  Tessellator tessellator;
  for (const Contour& contour : contours) tessellator.Add(contour);
  return tessellator.Finish();
}

Triangulation Triangulate(const Polygon& polygon) {
  Tessellator tessellator;
  tessellator.Add(polygon.outline);
  for (const Contour& hole : polygon.holes) tessellator.Add(hole);
  return tessellator.Finish();
}

} // namespace Engine
