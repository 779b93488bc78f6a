#pragma once

#include "engine/canvas/rect_transform.h"

namespace Engine {

/// What an object on a canvas inherits from those above it.
struct CanvasState {
  int sortingOrder = 0;
  Color tint;
  std::optional<Rect> clip; ///< In screen pixels.
  bool blocksPointer = true;
  /// Applied on screen to what is drawn, and to nothing else.
  float zoom = 1;
  Vec2 shift;
};

/// A component that takes part in laying out or drawing a canvas.
class CanvasElement : public Component {
 public:
  CanvasElement* AsCanvasElement() final { return this; }
  /// The object's rectangle, in its own space.
  Rect Area() const { return RectTransform::AreaOf(Object()); }
  /// Gives the object a rectangle that fills its parent's, if it has none.
  RectTransform& GetRect() const;

  /// Once a frame, after the objects below have been laid out.
  virtual void Arrange() {}
  /// Changes how this object and those below it are drawn and hit.
  virtual void Affect(CanvasState&) const {}
};

/// Fades everything below it, and can keep the pointer from it.
class CanvasGroup : public CanvasElement {
 public:
  float alpha = 1;
  bool interactable = true;   ///< Whether the buttons below respond.
  bool blocksRaycasts = true; ///< Without, the pointer passes through to what lies behind.

  void SetAlpha(float value) { alpha = value; }

  /// Whether every group on or above the object is interactable.
  static bool AllowInteraction(const SceneObject& object);

  void Affect(CanvasState& state) const override;

 private:
  AUTHORED(CanvasGroup, alpha, interactable, blocksRaycasts)
};

/// Cuts off, for the eye and for the pointer, whatever sticks out of the object's upright rectangle.
class Mask : public CanvasElement {
 public:
  void Affect(CanvasState& state) const override;
};

} // namespace Engine
