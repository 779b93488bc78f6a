/*
 * Each enable stops the previous tween, resets the scale and starts growing towards `endScale`
 * again.
 */
#include "ui/framework/appearing_scale_lerp.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(AppearingScaleLerp);

void AppearingScaleLerp::OnEnable() {
  tween.Kill();
  // A flag of 1 takes `startScale` on that axis; 0 keeps the current scale.
  Object().SetLocalScale(glm::mix(Object().LocalScale(), startScale, Vec3(useX, useY, useZ)));
  tween = Tweens::Scale(Object(), endScale, duration).SetEase(usedEase).SetDelay(delay).SetRealTime();
}

} // namespace Ferrowin
