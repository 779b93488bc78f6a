#pragma once

#include "engine/physics/physics3d.h"

namespace Ferrowin {

/// Shows a use of the joystick and the swerve: it drives a body over the ground plane.
class ExampleMovingScript : public Component {
 public:
  /// Moves by one frame's worth. Up on the screen is away from the viewer.
  void MoveOnInput(Vec2 direction);

 private:
  void OnStart() override;

  Ref<Rigidbody> _rigidbody; // this object's, if unset
  float _turningSpeed = 6;
  float _speed = 10; // units per second
  AUTHORED(ExampleMovingScript, _rigidbody, _turningSpeed, _speed)

  Vec3 _currentDirection;
};

} // namespace Ferrowin
