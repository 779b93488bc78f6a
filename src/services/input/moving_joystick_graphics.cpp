#include "services/input/moving_joystick_graphics.h"

#include "core/events/event_manager.h"
#include "engine/canvas/canvas_line.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(MovingJoystickGraphics);

void MovingJoystickGraphics::OnStart() {
  Bus().Connect(this, HANDLER(MovingJoystickGraphics::OnInputDirection));
  if (!_uiCamera) _uiCamera = Camera::Main();
  if (!_joysticParent) _joysticParent = GetComponent<RectTransform>();
}

void MovingJoystickGraphics::OnInputDirection(const Ferrowin::OnInputDirection& data) {
  _joystickArea->SetAnchoredPosition(LocalPoint(data.InputOrigin));
  _joystick->SetAnchoredPosition(LocalPoint(data.InputOrigin + data.Direction * data.InputLength));
}

Vec2 MovingJoystickGraphics::LocalPoint(Vec2 pixel) const {
  const SceneObject& parent = _joysticParent->Object();
  return parent.ToLocal(ScreenToPlaneOf(parent, pixel, _uiCamera.Get()));
}

} // namespace Ferrowin
