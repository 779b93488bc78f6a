#include "engine/render/sprite_shape.h"

#include "engine/render/texture.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr float kSteepestBandSlope = 6;
constexpr float kBandLift = 0.01f;

/// The part of a convex polygon that lies to the left of the line through `from` and `to`.
Contour KeepLeftOf(const Contour& polygon, Vec2 from, Vec2 to) {
  Contour kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 point = polygon[i], next = polygon[(i + 1) % polygon.size()];
    const float side = Cross(to - from, point - from), nextSide = Cross(to - from, next - from);
    if (side >= 0) kept.push_back(point);
    if ((side >= 0) != (nextSide >= 0)) kept.push_back(Lerp(point, next, side / (side - nextSide)));
  }
  return kept;
}

} // namespace

REGISTER_TYPE(SpriteShape);

const Slab& SpriteShape::Shape() {
  if (slab) return *slab;
  slab.emplace(Polygon{outline});
  const bool anticlockwise = SignedArea(outline) > 0;
  for (size_t i = 0; edge && i < outline.size(); ++i) {
    Vec2 left = outline[i], right = outline[(i + 1) % outline.size()];
    if (anticlockwise) std::swap(left, right);
    if ((right.x - left.x) * kSteepestBandSlope > std::abs(right.y - left.y)) HangBand(left, right);
  }
  return *slab;
}

// The band hangs straight down rather than at right angles to its edge, so that it joins up at every corner.
void SpriteShape::HangBand(Vec2 left, Vec2 right) {
  const Vec2 tile = Vec2(edge->Size()) / pixelsPerUnit, drop(0, tile.y);
  const Vec2 strip[] = {left - drop, right - drop, right, left};
  const float margin =
      2.f / edge->Height(); // the texture repeats, and its top must not bleed into its bottom
  const auto add = [&](Vec2 point) {
    const float top = Lerp(left.y, right.y, InverseLerp(left.x, right.x, point.x));
    band.push_back({point, {point.x / tile.x, Lerp(1 - margin, margin, (top - point.y) / tile.y)}});
  };

  const auto& [vertices, indices] = slab->Face();
  for (size_t i = 0; i < indices.size(); i += 3) {
    Contour covered = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    for (int side = 0; side < 4; ++side) covered = KeepLeftOf(covered, strip[side], strip[(side + 1) % 4]);
    for (size_t corner = 2; corner < covered.size(); ++corner) {
      for (const size_t each : {size_t(0), corner - 1, corner}) add(covered[each]);
    }
  }
}

Bounds SpriteShape::WorldBounds() {
  const Rect& area = Shape().Extent();
  return Bounds{{area.min, -depth / 2}, {area.max, depth / 2}}.Transformed(Object().DrawMatrix());
}

void SpriteShape::Draw(DrawList& list, const View& view) {
  if (!fill) return;
  const Mat4 toWorld = Object().DrawMatrix() * Compose({0, 0, -depth / 2}, {}, Vec3(1));
  const Slab::Mapping mapping{{}, pixelsPerUnit / Vec2(fill->Size())};
  const Pixel tint = Pixel::Of(Tint());
  DrawState state = StateWith(fill.get());
  list.Use(state);
  Shape().DrawFace(list, toWorld, mapping, tint);
  if (depth > 0) {
    slab->DrawWalls(list, toWorld, view, depth, mapping, tint, Pixel::Of(topColor * Tint()));
    slab->DrawRim(list, toWorld, view, depth);
  }

  state.texture = edge.get();
  state.blend = true;
  list.Use(state);
  for (const auto& [position, uv] : band) {
    list.indices.push_back(list.NextVertex());
    list.vertices.push_back({TransformPoint(toWorld, Vec3(position, -kBandLift)), Vec4(uv, 1, 0), tint});
  }
}

} // namespace Engine
