/*
 * Turns a polygon into a triangulated face and a list of edges, from which the walls and the rim
 * are made anew at each draw. The constructor winds every contour so that its normals point out of
 * the material; the test for walls in view and the mitres rely on that. Drawing only appends to
 * the list it is given, in the slab's own space put through `toWorld`.
 */
#include "engine/render/slab.h"

#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/render/material.h"

namespace Engine {
namespace {

constexpr float kRimBoldness = 1.7f; // against the outlines of figures
constexpr float kLongestMitre = 1.6f;
constexpr float kWallSampleInset = 0.1f;
constexpr float kRimLift = 0.02f; // keeps the rim in front of the face and of anything painted on it

Vec2 OutwardNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

Vec2 Mitre(Vec2 before, Vec2 after) {
  const Vec2 middle = Normalized(before + after);
  // Dividing by the cosine moves both edges out by one full unit. At a right angle it is 0.707 and
  // the mitre is 1.41 long; at sharper corners the length stops at 1.6, so spikes stay short.
  return middle / std::max(glm::dot(middle, after), 1 / kLongestMitre);
}

} // namespace

Slab::Slab(const Polygon& polygon) : face(Triangulate(polygon)) {
  if (IsEmpty()) return;
  AddEdges(polygon.outline, false);
  for (const Contour& hole : polygon.holes) AddEdges(hole, true);

  bounds = {polygon.outline[0], polygon.outline[0]};
  for (const Vec2& point : polygon.outline) bounds = bounds.Including(point);
}

void Slab::AddEdges(Contour contour, bool isHole) {
  // Outlines end up with positive area and holes with negative, so `OutwardNormal`, which points
  // right of the way, leads out of the material for both. The contour is a copy, so the polygon
  // keeps its order.
  if ((SignedArea(contour) < 0) != isHole) std::ranges::reverse(contour);
  const auto at = [&](size_t i) { return contour[i % contour.size()]; };
  for (size_t i = 0; i < contour.size(); ++i) {
    // The edge runs from point i + 1 to i + 2, so that points i and i + 3 are the neighbours its
    // mitres need; `at` wraps round the end.
    const Vec2 from = at(i + 1), to = at(i + 2), normal = OutwardNormal(from, to);
    edges.push_back({from, to, normal, Mitre(OutwardNormal(at(i), from), normal),
                     Mitre(normal, OutwardNormal(to, at(i + 3)))});
  }
}

void Slab::DrawFace(DrawList& list, const Mat4& toWorld, const Mapping& mapping, Pixel color) const {
  const uint32_t first = list.NextVertex();
  for (const Vec2& point : face.vertices) {
    list.vertices.push_back({TransformPoint(toWorld, Vec3(point, 0)), Vec4(mapping(point), 1, 0), color});
  }
  for (const unsigned index : face.indices) list.indices.push_back(first + index);
}

void Slab::DrawWalls(DrawList& list, const Mat4& toWorld, const View& view, float depth,
                     const Mapping& mapping, Pixel color, std::optional<Pixel> top) const {
  // The eye is brought into the slab's space once, instead of every edge into the world.
  const Vec4 localEye = glm::inverse(toWorld) * view.eye;
  for (const Edge& edge : edges) {
    if (!edge.Faces(localEye)) continue;
    const float upness = Normalized(Vec2(toWorld * Vec4(edge.normal, 0, 0))).y;
    const float light = Lerp(0.55f, 1, InverseLerp(-0.3f, 0.9f, upness));
    // The light follows the wall's direction in the world, but this looks at the slab's own
    // normal, so turning a slab doesn't change which walls take `top`.
    const bool plain = top && edge.normal.y > 0.3f;
    const Pixel shaded = (plain ? *top : color) * Pixel::Of({light, light, Lerp(light, 1, 0.15f)});
    const auto corner = [&](Vec2 point, Vec2 mitre, float z) {
      return Vertex{TransformPoint(toWorld, Vec3(point, z)),
                    Vec4(mapping(point - mitre * kWallSampleInset), !plain, 0), shaded};
    };
    list.Quad(corner(edge.from, edge.fromMitre, 0), corner(edge.to, edge.toMitre, 0),
              corner(edge.to, edge.toMitre, depth), corner(edge.from, edge.fromMitre, depth));
  }
}

void Slab::DrawRim(DrawList& list, const Mat4& toWorld, const View& view, float depth) const {
  const Shader& ink = *Shader::Toon();
  const Pixel color = Pixel::Of(ink.outlineColor);
  // The strips are laid out before `toWorld` applies, so its scale is divided out: a slab scaled
  // by 2 takes half the width here. Only the x axis is measured.
  const float width = kRimBoldness * ink.OutlineWidthAt(view, toWorld[3]) / glm::length(Vec3(toWorld[0]));
  const Vec4 localEye = glm::inverse(toWorld) * view.eye;
  for (const Edge& edge : edges) {
    // A strip along the edge between two lines, each given by how far out and how far back it is.
    const auto strip = [&](Vec2 one, Vec2 other) {
      const auto corner = [&](Vec2 point, Vec2 mitre, Vec2 line) {
        return Vertex{TransformPoint(toWorld, Vec3(point + mitre * line.x, line.y)), {}, color};
      };
      list.Quad(corner(edge.from, edge.fromMitre, one), corner(edge.to, edge.toMitre, one),
                corner(edge.to, edge.toMitre, other), corner(edge.from, edge.fromMitre, other));
    };
    const bool showsWall = depth > 0 && edge.Faces(localEye);
    // Where a wall shows, the front strip stops at the edge so as not to cover it; elsewhere it
    // reaches outwards too.
    strip({-width * 0.7f, -kRimLift}, {showsWall ? 0 : width * 0.4f, -kRimLift});
    if (depth == 0) continue;
    strip({0, depth}, {width, depth});
    // With the wall hidden, this joins the front strip to the back one, so no gap opens between
    // them.
    if (!showsWall) strip({width * 0.4f, -kRimLift}, {width, depth});
  }
}

} // namespace Engine
