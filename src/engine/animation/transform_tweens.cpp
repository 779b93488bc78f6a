/*
 * Builds the ready-made tweens for an object's transform out of getters, setters and small
 * closures over the object. The closures hold the object by reference, and the object is also the
 * tween's owner, so a tween stops being applied once its object is gone. Start values are read
 * when a tween begins, not when it is made.
 */
#include "engine/animation/tween.h"

namespace Engine::Tweens {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween Whole(SceneObject& object, Getter get, Setter set, Vec3 end, float seconds) {
  return To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, seconds);
}

Tween OneAxis(SceneObject& object, Getter get, Setter set, int axis, float end, float seconds) {
  const auto setAxis = [&object, get, set, axis](float value) {
    // The vector is read afresh at each step, so something else may move the other two axes
    // meanwhile.
    Vec3 vector = (object.*get)();
    vector[axis] = value;
    (object.*set)(vector);
  };
  return To(
      object, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis, end, seconds);
}

} // namespace

Tween Move(SceneObject& object, Vec3 end, float seconds) {
  return Whole(object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 end, float seconds) {
  return Whole(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween MoveAxis(SceneObject& object, int axis, float end, float seconds) {
  return OneAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, end, seconds);
}

Tween LocalMoveAxis(SceneObject& object, int axis, float end, float seconds) {
  return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, end, seconds);
}

Tween Scale(SceneObject& object, Vec3 end, float seconds) {
  return Whole(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween LocalRotate(SceneObject& object, Vec3 endDegrees, float seconds) {
  // Shared by both closures: the begin callback fills it before the first apply reads it.
  auto start = std::make_shared<Vec3>();
  const auto apply = [&object, start, endDegrees](float t) {
    Vec3 angles = *start;
    // From 350 to 10 degrees the difference is +20, so halfway the angle is 360 and not 180.
    for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], endDegrees[axis]) * t;
    object.SetLocalRotation(Euler(angles));
  };
  return Custom(object, seconds, apply, [&object, start] { *start = EulerAngles(object.LocalRotation()); });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  auto rest = std::make_shared<Vec3>();
  // Counts half waves, rounded down to a whole number so that the sine is zero at the end: 10 a
  // second for 0.25 seconds gives 2, one out and one back.
  const float swings = std::max(1.f, std::floor(float(vibrato) * seconds));
  const auto apply = [&object, rest, punch, swings, elasticity](float t) {
    const float swing = std::sin(t * swings * kPi) * (1 - t);
    object.SetLocalScale(*rest + punch * (swing < 0 ? swing * elasticity : swing));
  };
  // The closure has its own decay, and the default ease would bunch the swings together.
  return Custom(object, seconds, apply, [&object, rest] { *rest = object.LocalScale(); })
      .SetEase(Ease::Linear);
}

} // namespace Engine::Tweens
