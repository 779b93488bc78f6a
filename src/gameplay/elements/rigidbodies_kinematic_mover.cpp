/*
 * Makes its bodies kinematic and shifts them all by one step, worked out from the reference body
 * alone, so that they keep their formation. What they were before is stored first, for
 * CancelMovement to give back.
 */
#include "gameplay/elements/rigidbodies_kinematic_mover.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(RigidbodiesKinematicMover);

void RigidbodiesKinematicMover::OnCreate() {
  const auto carry = [this](const Ref<Rigidbody2D>& body) {
    carried.push_back({body, body->Type(), body->Constraints()});
    body->SetKinematic(true);
    body->SetConstraints(Freeze::None);
  };
  carry(reference);
  std::ranges::for_each(rigidBodies, carry);
  currentTarget = end;
  nextTarget = start;
}

void RigidbodiesKinematicMover::OnStart() {
  // The speed is 0 until this call, so the bodies hold still for the first 0.2 seconds.
  CallLater(0.2f, [this] { InitSpeed(); });
}

void RigidbodiesKinematicMover::OnPhysicsStep() {
  if (!std::ranges::all_of(carried, [](const Carried& entry) { return bool(entry.body); }))
    return SetEnabled(false);
  const Vec2 position = reference->Position();
  // With a speed of 2, a step of 0.02 seconds and 10 units to go, this step covers 0.4 units. The
  // steps shrink with the distance, so arrival is judged by a radius.
  const Vec2 delta = Lerp(position, currentTarget, Time::Delta() * movementSpeed) - position;
  for (const Carried& entry : carried) entry.body->MovePosition(entry.body->Position() + delta);
  if (pingPong && HasReachedTarget()) std::swap(currentTarget, nextTarget);
}

void RigidbodiesKinematicMover::RestoreRigidBodies() {
  for (const auto& [body, oldType, oldConstraints] : carried) {
    if (!body) continue;
    body->SetConstraints(oldConstraints);
    body->SetType(oldType);
  }
}

void RigidbodiesKinematicMover::CancelMovement() {
  SetEnabled(false);
  RestoreRigidBodies();
}

} // namespace Ferrowin
