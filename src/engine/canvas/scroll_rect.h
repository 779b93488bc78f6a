#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer_handlers.h"

namespace Engine {

/// Lets a drag or the wheel move a larger child within the object's rectangle, which masks it. The content
/// glides on after a fling and springs back from beyond its ends, in real time.
class ScrollRect : public Mask, public IDragHandler, public IWheelHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;

  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 value);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void StopMovement() { velocity = {}; }

  void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { drag.reset(); }
  bool OnWheel(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  struct Drag {
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 lastPosition;
  };

  void OnAfterFrame() override;
  /// The anchored positions that leave no gap. Content that is too small rests at the top left.
  Rect Range() const;
  Vec2 Axes() const { return {horizontal, vertical}; }

  AUTHORED(ScrollRect, content, horizontal, vertical, inertia)

  std::optional<Drag> drag;
  Vec2 velocity;
};

} // namespace Engine
