#pragma once

#include "engine/render/line_renderer.h"

namespace Engine {

class Camera;
class Overlay;

/// A line in the canvases' space, where positions and widths are screen pixels. It is painted over all
/// canvases when its z is negative, and otherwise under them.
class CanvasLine : public LineRenderer {
 public:
  /// The usual distance in z from its canvas.
  static constexpr float kGap = 0.1f;

 private:
  void OnCreate() override;
  // No camera draws it.
  void OnEnable() override {}
  void OnDisable() override {}

  void Paint(Overlay& overlay, bool inFront) const;
};

/// The world point that shows at `pixel`, as deep as `object`. On a canvas, or with no camera, that is the
/// pixel itself.
Vec3 ScreenToPlaneOf(const SceneObject& object, Vec2 pixel, const Camera* camera);

} // namespace Engine
