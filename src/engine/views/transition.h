#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

/// The base of views and popups: shows and hides its object, fading it in real time.
class Transition : public CanvasElement {
 public:
  /// True from when it is asked to show until it is asked to hide.
  bool IsShown() const { return Object().IsActiveSelf() && !leaving; }

  void Affect(CanvasState& state) const override;

 protected:
  void Enter(bool instantly);
  /// The pointer passes through from this moment on.
  void Leave(bool instantly);
  /// From 0, hidden, to 1.
  float Presence() const { return presence; }

  virtual void OnEntered() {}
  virtual void OnMoved() {}
  /// The object is still active.
  virtual void OnLeft() {}

 private:
  void OnFrame() override;
  void MoveTo(float value);

  float showSeconds = 0.22f;
  float hideSeconds = 0.12f;
  /// Hides all of the screen once whole, so that the scenes under it need not be drawn while it comes in and
  /// stays. They are drawn again as soon as it begins to go.
  bool coversScreen = false;
  AUTHORED(Transition, showSeconds, hideSeconds, coversScreen)

  float presence = 1;
  bool leaving = false;
};

} // namespace Engine
