/*
 * Puts a wrapper with its own sorting canvas in the element's place, and can undo this from the
 * stored index.
 */
#include "ui/framework/lift_ui_element.h"

#include "engine/canvas/canvas.h"

namespace Ferrowin {

// The index is read before the element moves into the wrapper, where it would be a different one.
LiftUIElement::LiftUIElement(RectTransform& tr) : target(tr.Object()), originalSI(target->SiblingIndex()) {
  SceneObject& lift = SceneObject::Create("UILift_" + target->name, target->Parent());
  liftTR = lift.AddComponent<RectTransform>();
  liftTR->SetSize(tr.Size());
  auto& canvas = lift.AddComponent<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = 1;
  liftAmounts.push_back(canvas.sortingOrder);

  target->SetParent(&lift, false);
  tr.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  tr.SetAnchoredPosition({});
  lift.SetSiblingIndex(originalSI);
}

void LiftUIElement::RemoveLift() {
  if (!liftTR || !target) return;
  // The element has to leave the wrapper before that is destroyed, or it would go with it.
  target->SetParent(liftTR->Object().Parent(), false);
  target->SetSiblingIndex(originalSI);
  std::erase(liftAmounts, liftTR->GetComponent<Canvas>()->sortingOrder);
  Destroy(std::exchange(liftTR, nullptr)->Object());
}

} // namespace Ferrowin
