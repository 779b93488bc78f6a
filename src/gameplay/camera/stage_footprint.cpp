/*
 * Records a stage's triangles and bounds in world space once, then projects them for any trial
 * camera position without moving the camera. The constructor fills the parts, each owning a run of
 * the shared triangle array. Under and Within take an Eye, whose ToScreen does the projection;
 * BoxOnScreen gives both a rectangle around a part, which Under uses to skip parts and Within to
 * judge them.
 */
#include "gameplay/camera/stage_footprint.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"

namespace Ferrowin {
namespace {

// Nearer than this, a point is taken to be beside the camera or behind it.
constexpr float kLeastDepth = 0.01f;

/// Whether the triangle and the rectangle share any point: they do unless an axis of either separates them.
bool Overlap(const std::array<Vec2, 3>& corners, const Rect& area) {
  // The box settles the rectangle's two axes; the loop below tries the triangle's three.
  Rect box{corners[0], corners[0]};
  for (const Vec2& corner : corners) box = box.Including(corner);
  if (!box.Overlaps(area)) return false;
  const std::array<Vec2, 4> rectangle{area.min, Vec2(area.max.x, area.min.y), area.max,
                                      Vec2(area.min.x, area.max.y)};
  for (int edge = 0; edge < 3; ++edge) {
    const Vec2& from = corners[edge];
    const Vec2 along = corners[(edge + 1) % 3] - from;
    const Vec2 normal(-along.y, along.x);
    // The third corner's sign marks the inner side, so either winding works. For corners (0,0),
    // (4,0), (0,4) and a rectangle from (3,3) to (5,5), the slanted edge has inner 16 while the
    // rectangle's corners give -8 or less: separated.
    const float inner = glm::dot(corners[(edge + 2) % 3] - from, normal);
    if (inner == 0) continue; // a triangle of no area, which its box has judged
    if (std::ranges::all_of(rectangle,
                            [&](Vec2 point) { return glm::dot(point - from, normal) * inner < 0; }))
      return false;
  }
  return true;
}

} // namespace

StageFootprint::Eye StageFootprint::Eye::Of(const Camera& camera) {
  Eye eye{camera.Object().Position(), camera.Object().Rotation(), {}, Vec2(camera.PixelSize())};
  // The top right pixel one unit ahead, turned into the camera's own axes, has the half width and
  // half height as its x and y.
  const Vec3 corner = Inverse(eye.rotation) * (camera.ScreenToWorldPoint({eye.pixels, 1}) - eye.position);
  eye.halfAtOne = Vec2(corner);
  return eye;
}

std::optional<Vec2> StageFootprint::Eye::ToScreen(Vec3 point) const {
  const Vec3 local = Inverse(rotation) * (point - position);
  if (local.z < kLeastDepth) return std::nullopt;
  // With a half width of 0.5, a point 1 to the right and 4 ahead lies at 0.5 of the half view, so
  // at 0.75 of the width: pixel 600 of 800. Points out of view are not clamped and land beyond the
  // screen's edges.
  return (Vec2(local) / (halfAtOne * local.z) + 1.f) / 2.f * pixels;
}

StageFootprint::StageFootprint(const FWGame& stage, const Camera& camera) {
  const View view = camera.MakeView();
  DrawList list;
  for (const SceneObject* object : stage.Object().Children()) {
    if (!object->IsActive()) continue;
    // Each direct child makes one part, with the renderers below it folded in. The start index is
    // taken before its triangles are appended.
    Part part{.character = object->GetComponentInChildren<Character>() != nullptr,
              .firstTriangle = triangles.size()};
    std::optional<Bounds> bounds;
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>()) {
      const Bounds drawn = renderer->WorldBounds();
      bounds = bounds ? bounds->Joined(drawn) : drawn;
      // The bounds are joined before this check, so a disabled or masked renderer still widens the
      // box, though it adds no triangles.
      if (!renderer->IsEnabled() || !camera.cullingMask.Contains(renderer->DrawLayer())) continue;
      list.Clear();
      renderer->Draw(list, view);
      for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        triangles.push_back({list.vertices[list.indices[i]].position,
                             list.vertices[list.indices[i + 1]].position,
                             list.vertices[list.indices[i + 2]].position});
      }
    }
    // Without a renderer there are no triangles either, so the next part's run is unaffected.
    if (!bounds) continue;
    part.bounds = *bounds;
    part.triangleCount = triangles.size() - part.firstTriangle;
    parts.push_back(part);
  }
}

std::optional<Rect> StageFootprint::BoxOnScreen(const Eye& eye, const Part& part) const {
  std::optional<Rect> box;
  for (int corner = 0; corner < 8; ++corner) {
    const Bounds& bounds = part.bounds;
    // The bits of the index choose between min and max: corner 5 takes max x, min y and max z.
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    const std::optional<Vec2> pixel = eye.ToScreen(point);
    if (!pixel) return std::nullopt;
    box = box ? box->Including(*pixel) : Rect{*pixel, *pixel};
  }
  return box;
}

bool StageFootprint::Under(const Eye& eye, const Rect& area, bool charactersOnly) const {
  for (const Part& part : parts) {
    if (charactersOnly && !part.character) continue;
    const std::optional<Rect> box = BoxOnScreen(eye, part);
    // With every corner ahead, the box encloses the part's triangles, so a miss rules them out.
    // Without a box, the triangles have to be tried.
    if (box && !box->Overlaps(area)) continue;
    for (size_t i = part.firstTriangle; i < part.firstTriangle + part.triangleCount; ++i) {
      std::array<Vec2, 3> corners;
      bool ahead = true;
      for (int k = 0; k < 3; ++k) {
        const std::optional<Vec2> pixel = eye.ToScreen(triangles[i][k]);
        ahead = ahead && pixel;
        if (pixel) corners[k] = *pixel;
      }
      // A corner that is not ahead has no pixel, so its triangle is not judged.
      if (ahead && Overlap(corners, area)) return true;
    }
  }
  return false;
}

bool StageFootprint::Within(const Eye& eye, const Rect& area) const {
  return std::ranges::all_of(parts, [&](const Part& part) {
    const std::optional<Rect> box = BoxOnScreen(eye, part);
    // A part without a box fails, whereas a stage without parts passes.
    return box && box->min.x >= area.min.x && box->min.y >= area.min.y && box->max.x <= area.max.x &&
           box->max.y <= area.max.y;
  });
}

} // namespace Ferrowin
