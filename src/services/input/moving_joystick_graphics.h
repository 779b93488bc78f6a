#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "services/input/input_events.h"

namespace Ferrowin {

/// Puts a joystick's background at its centre, and its knob under the finger.
class MovingJoystickGraphics : public Component {
 private:
  void OnStart() override;
  void OnInputDirection(const Ferrowin::OnInputDirection& data);
  Vec2 LocalPoint(Vec2 pixel) const;

  Ref<Camera> _uiCamera;             // the main camera, if unset
  Ref<RectTransform> _joysticParent; // this object's, if unset
  Ref<RectTransform> _joystickArea;
  Ref<RectTransform> _joystick;
  AUTHORED(MovingJoystickGraphics, _uiCamera, _joysticParent, _joystickArea, _joystick)
};

} // namespace Ferrowin
