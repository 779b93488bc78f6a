#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Scales its object in, in real time, each time that it is enabled.
class AppearingScaleLerp : public Component {
 private:
  void OnEnable() override;

  Vec3 startScale{1};
  Vec3 endScale{2};
  Ease usedEase = Ease::OutQuad;
  float delay = 0;
  float duration = 0;
  bool useX = true, useY = true, useZ = true; ///< An axis that is not used starts from where it is.
  AUTHORED(AppearingScaleLerp, startScale, endScale, usedEase, delay, duration, useX, useY, useZ)

  Tween tween;
};

} // namespace Ferrowin
