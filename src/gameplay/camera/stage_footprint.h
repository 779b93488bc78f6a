#pragma once

#include <array>

#include "engine/render/camera.h"

namespace Ferrowin {

class FWGame;

/// The stage as the main camera draws it, part by part and triangle by triangle, so that it can tell what
/// lies under a control for wherever the camera might stand.
class StageFootprint {
 public:
  /// Where a camera stands and which way it looks.
  struct Eye {
    static Eye Of(const Camera& camera);
    /// In pixels from the bottom left; nothing when the point is not ahead.
    std::optional<Vec2> ToScreen(Vec3 point) const;

    Vec3 position;
    Quat rotation;
    Vec2 halfAtOne; // the half width and height in view, one unit ahead
    Vec2 pixels;
  };

  /// The stage's terrain, characters and elements, as they stand now.
  StageFootprint(const FWGame& stage, const Camera& camera);

  /// Whether any of the stage, or of its characters only, is drawn under `area`.
  bool Under(const Eye& eye, const Rect& area, bool charactersOnly) const;
  /// Whether the box around each part lies wholly within `area`.
  bool Within(const Eye& eye, const Rect& area) const;

 private:
  struct Part {
    Bounds bounds;
    bool character = false;
    size_t firstTriangle = 0, triangleCount = 0;
  };
  using Triangle = std::array<Vec3, 3>;

  std::optional<Rect> BoxOnScreen(const Eye& eye, const Part& part) const;

  std::vector<Part> parts;
  std::vector<Triangle> triangles;
};

} // namespace Ferrowin
