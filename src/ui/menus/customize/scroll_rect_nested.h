#pragma once

#include "engine/canvas/scroll_rect.h"

namespace Ferrowin {

/// A scroll view inside another. A drag along an axis that it doesn't scroll goes to the outer one.
class ScrollRectNested : public ScrollRect {
 public:
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<ScrollRect> parentScrollRect;
  AUTHORED(ScrollRectNested, parentScrollRect)

 private:
  bool routeToParent = false;
};

} // namespace Ferrowin
