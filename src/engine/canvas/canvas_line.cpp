/*
 * Paints a line's ribbon mesh triangle by triangle onto the overlay, and finds the world point
 * under a pixel at an object's depth.
 */
#include "engine/canvas/canvas_line.h"

#include <array>

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(CanvasLine);

void CanvasLine::OnCreate() {
  // Registers on both sides of the canvases, which paint at order 0. `Paint` then lets just one of
  // the two draw, by the first position's z, so a line can change sides at any time.
  for (const int order : {-1, 1}) {
    Graphics::AddPainter(this, order, [this, order](Overlay& overlay) { Paint(overlay, order > 0); });
  }
}

void CanvasLine::Paint(Overlay& overlay, bool inFront) const {
  if (!IsRunning() || positions.empty() || (positions[0].z < 0) != inFront) return;
  const std::shared_ptr<Mesh> ribbon = BakeMesh();
  overlay.SetTransform(useWorldSpace ? Mat4(1) : Object().WorldMatrix());
  for (size_t i = 0; i < ribbon->Triangles().size(); i += 3) {
    const auto corner = [&](size_t k) {
      const Mesh::Point& point = ribbon->Points()[ribbon->Triangles()[i + k]];
      const size_t position = ribbon->Triangles()[i + k] / 2; // each has two of the ribbon's points
      // With 3 positions, point 5 belongs to position 2, so `along` is 2 / 2 = 1 and it gets the
      // end colour.
      const float along = float(position) / float(positions.size() - 1);
      return OverlayVertex{point.position, {}, Lerp(startColor, endColor, along) * Tint()};
    };
    overlay.DrawTriangles(nullptr, std::array{corner(0), corner(1), corner(2)},
                          std::array<uint16_t, 3>{0, 1, 2});
  }
}

Vec3 ScreenToPlaneOf(const SceneObject& object, Vec2 pixel, const Camera* camera) {
  if (!camera || object.GetComponentInParent<Canvas>()) return {pixel, object.Position().z};
  return camera->ScreenToWorldPoint({pixel, camera->WorldToScreenPoint(object.Position()).z});
}

} // namespace Engine
