/*
 * Each enabled constraint is on a shared roster, which the frame loop walks once a frame to place
 * every follower relative to its source. Two poses are set: the object's real one, and the one it
 * is drawn at.
 */
#include "engine/animation/follow_constraint.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/registry.h"
#include "engine/scene/roster.h"

namespace Engine {
namespace {

Roster<FollowConstraint> constraints;

} // namespace

REGISTER_TYPE(FollowConstraint);

void FollowConstraint::ApplyAll() {
  constraints.ForEach([](FollowConstraint& constraint) { constraint.Apply(); });
}

void FollowConstraint::OnEnable() {
  constraints.Add(*this);
  if (!keepOffset || !source) return;
  // Solves Apply's formulas for the offsets, so the first Apply leaves the object where it stands.
  const Quat intoSource = Inverse(source->Rotation());
  positionOffset = intoSource * (Object().Position() - source->Position());
  rotationOffset = intoSource * Object().Rotation();
}

void FollowConstraint::OnDisable() {
  constraints.Remove(*this);
  Object().ClearDrawPose();
}

void FollowConstraint::Apply() {
  if (!source) return;
  SceneObject& object = Object();
  object.SetPosition(source->Position() + source->Rotation() * positionOffset);
  if (followRotation) object.SetRotation(source->Rotation() * rotationOffset);

  // A body is drawn between its physics steps, and what follows it must be too.
  const Mat4& drawn = source->DrawMatrix();
  // Columns 2 and 1 of the matrix hold its z and y axes, and column 3 its translation.
  const Quat drawnRotation = LookRotation(drawn[2], drawn[1]);
  object.SetDrawPose(Vec3(drawn[3]) + drawnRotation * positionOffset,
                     followRotation ? drawnRotation * rotationOffset : object.Rotation());
}

} // namespace Engine
