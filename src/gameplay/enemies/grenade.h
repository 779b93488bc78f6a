#pragma once

#include "engine/physics/rigidbody2d.h"

namespace Ferrowin {

/// The grenade that an enemy carries, and drops as it dies.
class Grenade : public Component {
 public:
  struct LaunchConfig {
    float timeToExplode = 0; // seconds
    Vec2 launchForce;        // an impulse
    bool randomizeLaunchDirectionX = false;
    Vec2 randomRange; // the least and the most that the impulse's x is multiplied by
    AUTHORED(LaunchConfig, timeToExplode, launchForce, randomizeLaunchDirectionX, randomRange)
  };

  static constexpr float TIME_TO_ENABLE_COLLIDER = 0.1f;

  void Launch(const LaunchConfig& config);
  void Explode();
  void EnableCollider() { SetColliderActive(true); }
  void SetKinematic(bool value) { rigidBody->SetKinematic(value); }
  void SetColliderActive(bool value);

 private:
  void OnCreate() override { SetKinematic(startAsKinematic); }

  Ref<Rigidbody2D> rigidBody;
  Template explosionParticles;
  float range = 2;
  bool startAsKinematic = true;
  AUTHORED(Grenade, rigidBody, explosionParticles, range, startAsKinematic)
};

} // namespace Ferrowin
