#pragma once

#include <span>
#include "engine/base/curve.h"
#include "engine/render/sprite_renderer.h"

namespace Ferrowin {

/// Shows a path as dots that drift along it. Disabling it hides them.
class DotLineRenderer : public Component {
 public:
  /// Keeps the first `MaxDots` points.
  void SetPositions(std::span<const Vec3> path);

  int MaxDots = 0;
  Color CrossHairColor;
  Color DotColor;

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowDot(size_t index, Vec3 position, float alongPath);
  void HideDotsFrom(size_t first);

  Template dotTemplate;
  Gradient gradient; // not read
  Curve size;        // of a dot, over the path from 0 to 1
  float sizeMultiplier = 1;
  float speed = 1;
  float spacing = 1;
  Ref<SceneObject> crossHairObject; // optional
  AUTHORED(DotLineRenderer, dotTemplate, gradient, size, sizeMultiplier, speed, spacing, crossHairObject)

  std::vector<Vec3> array;
  std::vector<Ref<SpriteRenderer>> points; // the pool of dots, which only grows
};

} // namespace Ferrowin
