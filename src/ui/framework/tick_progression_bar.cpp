/*
 * Colours a row of ticks up to a count, and pops a single tick by scaling its foreground along a
 * curve.
 */
#include "ui/framework/tick_progression_bar.h"

#include "engine/scene/registry.h"
#include "engine/timing/time.h"

namespace Ferrowin {

REGISTER_TYPE(ProgressTick);
REGISTER_TYPE(TickProgressionBar, SetCompletedTicks, SetLeftIcon, SetRightIcon, PlayTickAnimation);

Routine ScaleAlongCurve(Ref<SceneObject> object, Vec3 base, Curve curve, float seconds) {
  for (float elapsed = 0; elapsed < seconds;) {
    // The last step can pass the end: over 0.5 seconds, frames of 0.2 read the curve at 0.4, 0.8
    // and 1.2.
    elapsed += Time::Delta();
    object->SetLocalScale(base * curve.Evaluate(elapsed / seconds));
    co_await NextFrame();
  }
}

void TickProgressionBar::SetCompletedTicks(int count) {
  for (int i = 0; i < std::ssize(ticks); ++i) {
    ticks[i]->bg->color = i < count ? completedTick : uncompletedTick;
    ticks[i]->fg->Object().SetActive(false);
  }
}

Routine TickProgressionBar::Pop(Ref<ProgressTick> tick) {
  tick->bg->color = Color(1, 1, 1, 0);
  tick->fg->color = completedTick;
  const Ref<SceneObject> lit = tick->fg->Object();
  lit->SetActive(true);
  const Vec3 scale = lit->LocalScale();
  co_await ScaleAlongCurve(lit, scale, tickAnimation, animDuration);
  // The curve need not end at exactly 1, so the scale from before the pop is put back.
  lit->SetLocalScale(scale);
}

} // namespace Ferrowin
