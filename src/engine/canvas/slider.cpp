/*
 * Turns a press or drag on the track into a value, and the value into anchors for the fill and the
 * handle. Pointer input and callers in code meet in `SetValue`, which clamps, lays out and then
 * tells listeners.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/registry.h"

namespace Engine {

class Slider::Grip final : public Component, public IPressHandler, public IDragHandler {
  bool IsInteractable() const override { return CanvasGroup::AllowInteraction(Object()); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override {
    auto* slider = GetComponent<Slider>();
    if (!slider || !IsInteractable()) return;
    const Rect track = slider->Area();
    const float share = InverseLerp(track.min.x, track.max.x, Object().ToLocal({event.position, 0}).x);
    slider->SetValue(Lerp(slider->minValue, slider->maxValue, share));
  }
};

REGISTER_TYPE(Slider, SetValue);

void Slider::OnCreate() {
  if (interactable) Object().AddComponent<Grip>();
}

void Slider::SetValue(float wanted) {
  wanted = std::fmin(std::fmax(wanted, minValue), maxValue);
  // Compared after clamping: with ends 0 and 1 and the value at 1, a drag to 1.4 changes nothing
  // and `changed` stays silent.
  if (std::exchange(value, wanted) == wanted) return;
  Arrange();
  changed(value);
}

void Slider::Arrange() {
  const float share = InverseLerp(minValue, maxValue, value);
  if (fill) fill->SetAnchors({0, 0}, {share, 1});
  if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

} // namespace Engine
