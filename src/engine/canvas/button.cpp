/*
 * Runs a button's clicks, bound calls first and then the event, and its squeeze, which `Arrange`
 * eases towards the held state and `Affect` turns into a smaller scale.
 */
#include "engine/canvas/button.h"

#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr float kSqueezeSeconds = 0.07f;

} // namespace

REGISTER_TYPE(Button, SetInteractable, Click);

void Button::Click() {
  onClick.Invoke();
  clicked();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Click();
}

void Button::OnDisable() {
  held = false;
  squeeze = 0;
}

void Button::Arrange() {
  squeeze = MoveTowards(squeeze, held ? 1.f : 0.f, Time::RealDelta() / kSqueezeSeconds);
  if (auto* face = disabledSprite ? GetComponent<UIImage>() : nullptr) {
    face->overrideSprite = interactable ? nullptr : disabledSprite;
  }
}

void Button::Affect(CanvasState& state) const {
  if (!interactable) state.tint = state.tint * disabledTint;
  if (squeeze == 0) return;
  const float zoom = Lerp(1, pressedScale, squeeze);
  // Keeps the centre in place while shrinking: at zoom 0.9 a centre at 500 would land on 450, and
  // the shift adds the missing 50.
  state.shift += ScreenBounds(Object()).Center() * state.zoom * (1 - zoom);
  state.zoom *= zoom;
}

} // namespace Engine
