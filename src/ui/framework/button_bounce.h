#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Draws the eye by punching its object's scale again and again, in real time.
class ButtonBounce : public Component {
 public:
  void Play(bool enabled);
  void ResetScale();

 private:
  void OnStart() override;

  Vec3 scale{1}; ///< The punch.
  float duration = 1;
  int vibration = 5;
  float elasticity = 1;
  float delay = 1; ///< Before the first punch only.
  bool autoPlay = false;
  AUTHORED(ButtonBounce, scale, duration, vibration, elasticity, delay, autoPlay)

  std::optional<Vec3> origScale;
  Tween t;
};

} // namespace Ferrowin
