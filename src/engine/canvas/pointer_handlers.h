#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Positions are in screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta; ///< Since the last event; when a drag begins, since the press.
  Vec2 pressPosition;
  float wheel = 0;          ///< Notches, positive away from the user.
  Ref<SceneObject> dragged; ///< The object whose drag handlers have the drag.
};

/// A running component that implements one of the interfaces below makes its object's rectangle take the
/// pointer. An event goes to the nearest object, on or above the one that was hit, that has a handler of its
/// kind.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then. It also comes when the press turns into another object's drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Pressed and released on this object, without a drag.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// The pointer that pressed this object leaves it, or comes back.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  /// Whether a tap would do anything.
  virtual bool IsInteractable() const { return true; }
};

class IDragHandler : public virtual IPointerHandler {
 public:
  /// At the press, before it is known to be a drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IDropHandler : public virtual IPointerHandler {
 public:
  /// Comes before the dragged object's `OnEndDrag`.
  virtual void OnDrop(const PointerEvent&) = 0;
};

class IWheelHandler : public virtual IPointerHandler {
 public:
  /// False passes the turn on upwards.
  virtual bool OnWheel(const PointerEvent&) = 0;
};

template <class Handler>
Handler* RunningHandler(const SceneObject& object) {
  for (Component* component : object.Components()) {
    if (auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr) return handler;
  }
  return nullptr;
}

/// The nearest object on or above `hit` with a running handler of that kind.
template <class Handler>
SceneObject* ReceiverOf(SceneObject* hit) {
  while (hit && !RunningHandler<Handler>(*hit)) hit = hit->Parent();
  return hit;
}

} // namespace Engine
