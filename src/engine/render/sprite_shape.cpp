#include "engine/render/sprite_shape.h"

#include "engine/render/texture.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

// The top band ends where a side turns into a cliff, rather than running thinly down it to the widest point.
constexpr float kSteepestTopSlope = 1.5f;
constexpr float kSteepestUndersideSlope = 12;
constexpr float kBandLift = 0.01f;

/// The part of a convex polygon that lies to the left of the line through `from` and `to`.
Contour KeepLeftOf(const Contour& polygon, Vec2 from, Vec2 to) {
  Contour kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& point = polygon[i];
    const Vec2& next = polygon[(i + 1) % polygon.size()];
    const float side = Cross(to - from, point - from), nextSide = Cross(to - from, next - from);
    if (side >= 0) kept.push_back(point);
    if ((side >= 0) != (nextSide >= 0)) kept.push_back(Lerp(point, next, side / (side - nextSide)));
  }
  return kept;
}

} // namespace

REGISTER_TYPE(SpriteShape);

void SpriteShape::Band::Read(const Value& value, SceneObject* scope) {
  Authored::Read(value, texture, scope);
}

const Slab& SpriteShape::Shape() {
  if (slab) return *slab;
  slab.emplace(Polygon{outline});
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  edge.triangles = underside.triangles = {};
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()], way = to - from;
    const bool top = way.x < 0;
    Band& band = top ? edge : underside;
    const float steepest = top ? kSteepestTopSlope : kSteepestUndersideSlope;
    if (band.texture && std::abs(way.x) * steepest > std::abs(way.y)) Lay(band, from, to);
  }
  return *slab;
}

// A band reaches straight up or down rather than at right angles to its edge, so that it joins up at every
// corner.
void SpriteShape::Lay(Band& band, Vec2 from, Vec2 to) {
  const Vec2 tile = Vec2(band.texture->Size()) / pixelsPerUnit,
             inwards(0, std::copysign(tile.y, to.x - from.x));
  const Vec2 strip[] = {from, to, to + inwards, from + inwards};
  const float margin = 2.f / band.texture->Height(); // it repeats, and its top must not bleed into its bottom
  const auto add = [&](Vec2 point) {
    const float edgeY = Lerp(from.y, to.y, InverseLerp(from.x, to.x, point.x));
    band.triangles.emplace_back(
        point, Vec2(point.x / tile.x, Lerp(1 - margin, margin, (point.y - edgeY) / inwards.y)));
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

  state.blend = true;
  for (const Band* band : {&underside, &edge}) {
    state.texture = band->texture.get();
    list.Use(state);
    for (const auto& [position, uv] : band->triangles) {
      list.indices.push_back(list.NextVertex());
      list.vertices.push_back({TransformPoint(toWorld, Vec3(position, -kBandLift)), Vec4(uv, 1, 0), tint});
    }
  }
}

} // namespace Engine
