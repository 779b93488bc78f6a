/*
 * Loops a punch on the object's scale around a resting scale that is captured once, before the
 * first punch.
 */
#include "ui/framework/button_bounce.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ButtonBounce, Play, ResetScale);

void ButtonBounce::OnStart() {
  if (!origScale) origScale = Object().LocalScale();
  if (autoPlay) Play(true);
}

void ButtonBounce::Play(bool enabled) {
  if (!origScale) origScale = Object().LocalScale();
  // A punch cut off midway leaves the scale off its resting value, so that is restored before
  // another starts.
  if (t.IsPlaying()) ResetScale();
  t.Kill();
  if (!enabled) return;
  t = Tweens::PunchScale(Object(), scale, duration, vibration, elasticity)
          .SetRealTime()
          .SetDelay(delay)
          .SetLoops(-1);
}

void ButtonBounce::ResetScale() {
  if (origScale) Object().SetLocalScale(*origScale);
}

} // namespace Ferrowin
