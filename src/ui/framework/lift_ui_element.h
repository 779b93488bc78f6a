#pragma once

#include "engine/canvas/rect_transform.h"

namespace Ferrowin {

/// Lifts one element in front of the rest of its canvas, by wrapping it in a canvas of its own.
class LiftUIElement {
 public:
  explicit LiftUIElement(RectTransform& tr);

  /// Puts the element back among its siblings. It stays anchored at its parent's centre.
  void RemoveLift();

 private:
  Ref<RectTransform> liftTR;
  Ref<SceneObject> target;
  int originalSI;
  std::vector<int> liftAmounts;
};

} // namespace Ferrowin
