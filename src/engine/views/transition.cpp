/*
 * Moves a presence value between 0 and 1 and tells subclasses of it through hooks. Enter and Leave
 * set the direction, OnFrame advances the value, and MoveTo applies each step and ends a hide by
 * deactivating the object.
 */
#include "engine/views/transition.h"

#include "engine/render/graphics.h"

namespace Engine {

void Transition::Enter(bool instantly) {
  // A fade-out cut short turns back from where it stands.
  const float start = Object().IsActiveSelf() ? presence : 0;
  leaving = false;
  presence = start;
  Object().SetActive(true);
  // A Leave called during the activation wins over this Enter.
  if (!leaving) MoveTo(instantly || showSeconds <= 0 ? 1 : start);
}

void Transition::Leave(bool instantly) {
  leaving = true;
  if (instantly || hideSeconds <= 0 || !Object().IsActive()) MoveTo(0);
}

void Transition::OnFrame() {
  if (leaving) {
    MoveTo(presence - Time::RealDelta() / hideSeconds);
  } else if (presence < 1) {
    MoveTo(presence + Time::RealDelta() / showSeconds);
  }
  // Whole from half way in; see `Affect`.
  if (coversScreen && !leaving && presence >= 0.5f && Object().IsActive()) Graphics::CoverScreen();
}

void Transition::MoveTo(float value) {
  presence = Clamp01(value);
  OnMoved();
  if (!leaving && presence == 1) OnEntered();
  if (!leaving || presence > 0) return;
  OnLeft();
  Object().SetActive(false);
  // Whoever activates the object directly finds it whole.
  leaving = false;
  presence = 1;
}

void Transition::Affect(CanvasState& state) const {
  state.tint.a *= Clamp01(presence * 2);
  state.blocksPointer &= !leaving;
}

} // namespace Engine
