/*
 * Decides at the start of a drag whether this view or its parent takes it, and sticks to that
 * until the drag ends.
 */
#include "ui/menus/customize/scroll_rect_nested.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ScrollRectNested);

void ScrollRectNested::OnPotentialDrag(const PointerEvent& event) {
  // The direction isn't known yet, so both views prepare.
  if (parentScrollRect) parentScrollRect->OnPotentialDrag(event);
  ScrollRect::OnPotentialDrag(event);
}

void ScrollRectNested::OnBeginDrag(const PointerEvent& event) {
  const Vec2 moved = glm::abs(event.delta);
  // In a row without vertical scrolling, a move of (3, 8) goes to the parent; a tie stays here.
  routeToParent =
      parentScrollRect && ((!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y));
  routeToParent ? parentScrollRect->OnBeginDrag(event) : ScrollRect::OnBeginDrag(event);
}

void ScrollRectNested::OnDrag(const PointerEvent& event) {
  routeToParent ? parentScrollRect->OnDrag(event) : ScrollRect::OnDrag(event);
}

void ScrollRectNested::OnEndDrag(const PointerEvent& event) {
  std::exchange(routeToParent, false) ? parentScrollRect->OnEndDrag(event) : ScrollRect::OnEndDrag(event);
}

} // namespace Ferrowin
