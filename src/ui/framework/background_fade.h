#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/ui_image.h"

namespace Ferrowin {

/// Fades the image on its object in, from nothing to its authored colour, each time that it is enabled.
class BackgroundFade : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<UIImage> _background;
  Color shownColor;
  Tween fade;
};

} // namespace Ferrowin
