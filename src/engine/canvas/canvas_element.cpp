/*
 * Gives elements their rectangles and works out what groups and masks hand down: opacities
 * multiply, one group that lets the pointer through is enough, and clips shrink to their overlap.
 */
#include "engine/canvas/canvas_element.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(CanvasGroup, SetAlpha);
REGISTER_TYPE(Mask);

RectTransform& CanvasElement::GetRect() const {
  if (auto* rect = GetComponent<RectTransform>()) return *rect;
  const Vec2 offset = Object().LocalPosition();
  auto& rect = Object().AddComponent<RectTransform>();
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetAnchoredPosition(offset);
  return rect;
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
  const auto* group = object.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !object.Parent() || AllowInteraction(*object.Parent());
}

void CanvasGroup::Affect(CanvasState& state) const {
  state.tint.a *= alpha;
  state.blocksPointer &= blocksRaycasts;
}

void Mask::Affect(CanvasState& state) const {
  const Rect own = ScreenBounds(Object());
  const Rect outer = state.clip.value_or(own);
  const Vec2 min = glm::max(own.min, outer.min);
  // The outer `max` keeps the clip from turning inside out: 0 to 10 within 20 to 30 gives the
  // empty 20 to 20.
  state.clip = {min, glm::max(min, glm::min(own.max, outer.max))};
}

} // namespace Engine
