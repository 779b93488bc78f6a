/*
 * Eases a direction towards the input, then moves and turns a rigid body along it.
 */
#include "services/input/example_moving_script.h"

#include "core/events/event_manager.h"
#include "engine/scene/registry.h"
#include "services/input/input_events.h"

namespace Ferrowin {

REGISTER_TYPE(ExampleMovingScript);

void ExampleMovingScript::OnStart() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
  if (!_rigidbody) {
    _rigidbody = Object().AddComponent<Rigidbody>();
    // Set just on a body added here; one that was already there keeps its setting.
    _rigidbody->isKinematic = true;
  }
  Bus().Connect<OnInputDirection>(this,
                                  [this](const OnInputDirection& data) { MoveOnInput(data.Direction); });
}

void ExampleMovingScript::MoveOnInput(Vec2 direction) {
  const Vec3 target{direction.x, 0, direction.y};
  // At 60 frames a second and a turning speed of 6, the direction changes by at most 0.1 a frame.
  _currentDirection = MoveTowards(_currentDirection, target, Time::Delta() * _turningSpeed);
  _rigidbody->MovePosition(_rigidbody->Position() + _currentDirection * Time::Delta() * _speed);
  // A zero direction has no heading, so the body keeps its last rotation.
  if (Normalized(_currentDirection) != Vec3(0)) _rigidbody->MoveRotation(LookRotation(_currentDirection));
}

} // namespace Ferrowin
