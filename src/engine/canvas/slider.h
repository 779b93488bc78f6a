#pragma once

#include "engine/base/event.h"
#include "engine/canvas/canvas_element.h"

namespace Engine {

/// A value along a horizontal track. Without `interactable` it is a progress bar, which the pointer passes
/// through.
class Slider : public CanvasElement {
 public:
  float minValue = 0;
  float maxValue = 1;
  Event<float> changed;

  float GetValue() const { return value; }
  /// Held between the ends.
  void SetValue(float wanted);

  void Arrange() override;

 private:
  class Grip;

  void OnCreate() override;

  bool interactable = false;
  float value = 0;
  Ref<RectTransform> fill;   ///< Reaches from its parent's left edge to the value.
  Ref<RectTransform> handle; ///< Anchored at the value.
  AUTHORED(Slider, minValue, maxValue, interactable, value, fill, handle)
};

} // namespace Engine
