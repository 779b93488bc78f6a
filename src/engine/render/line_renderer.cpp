/*
 * Builds a ribbon as two vertices per point, offset sideways from the path, with two triangles per
 * segment. Drawing and baking share that geometry and differ in placement and line of sight. A
 * trail feeds it by recording its object's position after each frame, newest first.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/mesh.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(LineRenderer);
REGISTER_TYPE(TrailRenderer);

void LineRenderer::AddRibbon(DrawList& list, const Mat4& toWorld, Vec3 lineOfSight) const {
  // Keeps `last` at 1 or more, which the division for `along` needs.
  if (positions.size() < 2) return;
  const size_t last = positions.size() - 1;
  const auto at = [&](size_t i) { return TransformPoint(toWorld, positions[std::min(i, last)]); };
  for (size_t i = 0; i <= last; ++i) {
    const float along = float(i) / last;
    // Sums the directions of both neighbouring segments, so that corners are mitred. At either end
    // one difference is zero, because indices are clamped.
    const Vec3 way = Normalized(at(i) - at(i > 0 ? i - 1 : 0)) + Normalized(at(i + 1) - at(i));
    const Vec3 side = Normalized(glm::cross(lineOfSight, way)) * Lerp(startWidth, endWidth, along) / 2.f;
    const Pixel pixel = ActiveShader().Encode(Lerp(startColor, endColor, along) * Tint());

    const uint32_t next = list.NextVertex();
    const Vec4 uv =
        material && material->texture ? Vec4(material->textureOffset + Vec2(along, 0), 1, 0) : Vec4();
    // `uv.z` is 1 with a texture, so v grows by 1 across the ribbon; without one it stays 0.
    list.vertices.insert(list.vertices.end(),
                         {{at(i) - side, uv, pixel}, {at(i) + side, uv + Vec4(0, uv.z, 0, 0), pixel}});
    if (i == 0) continue;
    // At the second point of a fresh list `next` is 2, giving triangles 0, 1, 2 and 1, 3, 2.
    list.Triangle(next - 2, next - 1, next);
    list.Triangle(next - 1, next + 1, next);
  }
}

std::shared_ptr<Mesh> LineRenderer::BakeMesh() const {
  DrawList ribbon;
  AddRibbon(ribbon, Mat4(1), {0, 0, 1});
  std::vector<Mesh::Point> points;
  for (const Vertex& vertex : ribbon.vertices) points.push_back({vertex.position, {0, 0, -1}, vertex.color});
  return std::make_shared<Mesh>(std::move(points), std::move(ribbon.indices));
}

Bounds LineRenderer::WorldBounds() {
  if (positions.empty()) return {};
  Bounds bounds{positions[0], positions[0]};
  for (const Vec3& point : positions) bounds = bounds.Joined({point, point});
  // The edges stick out half a width from the path.
  return bounds.Transformed(Placement()).Grown(std::max(startWidth, endWidth) / 2);
}

void LineRenderer::Draw(DrawList& list, const View& view) {
  list.Use(StateWith(material ? material->texture.get() : nullptr));
  AddRibbon(list, Placement(), view.forward);
}

void TrailRenderer::OnEnable() {
  LineRenderer::OnEnable();
  // Otherwise the ribbon would stretch from where the object was last enabled.
  positions.clear();
  times.clear();
}

void TrailRenderer::OnAfterFrame() {
  if (Time::Delta() == 0) return;
  // The oldest entries are at the back: at time 10 with 0.3 seconds kept, those before 9.7 go.
  // Both lists must change together.
  while (!times.empty() && times.back() < Time::Now() - time) {
    times.pop_back();
    positions.pop_back();
  }
  times.insert(times.begin(), Time::Now());
  positions.insert(positions.begin(), Object().DrawMatrix()[3]);
}

} // namespace Engine
