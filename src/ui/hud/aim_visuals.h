#pragma once

#include "engine/canvas/ui_image.h"

namespace Ferrowin {

/// Marks where a drag began and where the finger is, and joins the two.
class AimVisuals : public Component {
 public:
  static Ref<AimVisuals>& instance();

  /// Both in screen pixels.
  void SetPoints(Vec2 origin, Vec2 touch);
  void HidePoints() { ShowParts(false); }

 private:
  void OnCreate() override { instance() = this; }
  void OnDisable() override { HidePoints(); }
  void ShowParts(bool show);

  Ref<UIImage> originImg;
  Ref<UIImage> touchImg;
  Ref<UIImage> line;      ///< Stretched along its own up axis.
  float fingerRadius = 1; ///< Shortens the line at both ends.
  AUTHORED(AimVisuals, originImg, touchImg, line, fingerRadius)
};

} // namespace Ferrowin
