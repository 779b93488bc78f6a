#include "engine/physics/convex_parts.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace Engine {
namespace {

constexpr float kWeldDistance = b2_linearSlop;
constexpr float kThinnest = b2_linearSlop / 5;

/// An anticlockwise loop of vertex indices; empty once it has been merged into a neighbour.
struct Loop {
  std::array<unsigned, b2_maxPolygonVertices> corners;
  int count = 0;

  unsigned At(int i) const { return corners[i % count]; }
  /// The position from which the loop runs along the edge, or `count` if it does not.
  int Find(unsigned from, unsigned to) const {
    int i = 0;
    while (i < count && (At(i) != from || At(i + 1) != to)) ++i;
    return i;
  }
};

struct Edge {
  unsigned low, high, triangle;
  auto operator<=>(const Edge&) const = default;
};

float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

/// Joins `second` to `first` across their shared edge, if the result is convex and small enough.
bool Merge(Loop& first, Loop& second, const Edge& edge, std::span<const Vec2> vertices) {
  if (first.count + second.count - 2 > b2_maxPolygonVertices) return false;
  unsigned from = edge.low, to = edge.high;
  if (first.Find(from, to) == first.count) std::swap(from, to);
  const int i = first.Find(from, to), j = second.Find(to, from);
  if (i == first.count || j == second.count) return false;
  if (Turn(vertices[first.At(i + first.count - 1)], vertices[from], vertices[second.At(j + 2)]) < 0 ||
      Turn(vertices[second.At(j + second.count - 1)], vertices[to], vertices[first.At(i + 2)]) < 0)
    return false;

  Loop merged{};
  for (int k = 1; k < first.count; ++k) merged.corners[merged.count++] = first.At(i + k);
  for (int k = 1; k < second.count; ++k) merged.corners[merged.count++] = second.At(j + k);
  first = merged;
  second.count = 0;
  return true;
}

/// Removes every diagonal that convexity does not need, which about halves the number of fixtures.
std::vector<Loop> MergeTriangles(const Triangulation& mesh) {
  std::vector<Loop> loops;
  std::vector<Edge> edges;
  loops.reserve(mesh.indices.size() / 3);
  edges.reserve(mesh.indices.size());
  for (unsigned triangle = 0; 3 * triangle < mesh.indices.size(); ++triangle) {
    const unsigned* index = &mesh.indices[3 * triangle];
    const Loop& loop = loops.emplace_back(Loop{{index[0], index[1], index[2]}, 3});
    for (int i = 0; i < 3; ++i)
      edges.push_back({std::min(loop.At(i), loop.At(i + 1)), std::max(loop.At(i), loop.At(i + 1)), triangle});
  }
  std::ranges::sort(edges);

  std::vector<unsigned> mergedInto(loops.size());
  std::iota(mergedInto.begin(), mergedInto.end(), 0u);
  const auto loopOf = [&](unsigned triangle) {
    while (mergedInto[triangle] != triangle) triangle = mergedInto[triangle];
    return triangle;
  };
  for (size_t i = 1; i < edges.size(); ++i) {
    if (edges[i].low != edges[i - 1].low || edges[i].high != edges[i - 1].high) continue;
    const unsigned first = loopOf(edges[i - 1].triangle), second = loopOf(edges[i].triangle);
    if (first != second && Merge(loops[first], loops[second], edges[i], mesh.vertices))
      mergedInto[second] = first;
  }
  return loops;
}

/// Drops the corners that are too close to the one before, or where the outline barely turns.
void Weld(b2PolygonShape& shape) {
  b2Vec2* points = shape.m_vertices;
  int& count = shape.m_count;
  for (int i = 0; count >= 3 && i < count;) {
    const b2Vec2 in = points[i] - points[(i + count - 1) % count], out = points[(i + 1) % count] - points[i];
    const bool close = in.LengthSquared() < kWeldDistance * kWeldDistance;
    const bool flat = b2Cross(in, out) <= kThinnest * (in + out).Length();
    if (close || flat) {
      std::copy(points + i + 1, points + count--, points + i);
      i = 0;
    } else {
      ++i;
    }
  }
}

// The shape is filled in by hand because `b2PolygonShape::Set` is where Box2D asserts.
std::optional<b2PolygonShape> ToShape(const Loop& loop, std::span<const Vec2> vertices) {
  b2PolygonShape shape;
  for (; shape.m_count < loop.count; ++shape.m_count) {
    const Vec2& point = vertices[loop.corners[shape.m_count]];
    shape.m_vertices[shape.m_count].Set(point.x, point.y);
  }
  Weld(shape);
  if (shape.m_count < 3) return std::nullopt;
  for (int i = 0; i < shape.m_count; ++i) {
    shape.m_normals[i] = b2Cross(shape.m_vertices[(i + 1) % shape.m_count] - shape.m_vertices[i], 1.0f);
    shape.m_normals[i].Normalize();
    shape.m_centroid += 1.0f / static_cast<float>(shape.m_count) * shape.m_vertices[i];
  }
  return shape;
}

} // namespace

std::vector<b2PolygonShape> ConvexParts(std::span<const Contour> contours) {
  const Triangulation mesh = Triangulate(contours);
  std::vector<b2PolygonShape> parts;
  for (const Loop& loop : MergeTriangles(mesh))
    if (const auto shape = ToShape(loop, mesh.vertices)) parts.push_back(*shape);
  return parts;
}

} // namespace Engine
