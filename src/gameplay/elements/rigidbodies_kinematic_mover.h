#pragma once

#include "engine/physics/rigidbody2d.h"

namespace Ferrowin {

/// Carries a group of bodies towards a point, slowing as it nears, and with `pingPong` back and forth.
/// It stops for good when one of them is gone.
class RigidbodiesKinematicMover : public Component {
 public:
  static constexpr float REACH_DISTANCE = 0.5f;

  void InitSpeed() { movementSpeed = speed; }
  bool HasReachedTarget() const {
    return glm::distance(reference->Position(), currentTarget) <= REACH_DISTANCE;
  }
  /// Gives the bodies back the types and constraints that they were authored with.
  void RestoreRigidBodies();
  void CancelMovement();

 private:
  struct Carried {
    Ref<Rigidbody2D> body;
    BodyType oldType;
    Freeze oldConstraints;
  };

  void OnCreate() override;
  void OnStart() override;
  // Moving in steps rather than in frames keeps the pace the same at every frame rate.
  void OnPhysicsStep() override;

  Vec2 start, end; // in the world
  float speed = 0; // the share of the way left that it covers in a second
  bool pingPong = false;
  std::vector<Ref<Rigidbody2D>> rigidBodies;
  Ref<Rigidbody2D> reference; // leads the others
  AUTHORED(RigidbodiesKinematicMover, start, end, speed, pingPong, rigidBodies, reference)

  std::vector<Carried> carried;
  Vec2 currentTarget, nextTarget;
  float movementSpeed = 0;
};

} // namespace Ferrowin
