#include "gameplay/enemies/grenade.h"

#include "engine/base/random.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/registry.h"
#include "gameplay/weapons/explosion.h"

namespace Ferrowin {

REGISTER_TYPE(Grenade);

void Grenade::Launch(const LaunchConfig& config) {
  SetColliderActive(false);
  Object().SetActive(true);
  SetKinematic(false);

  Vec2 impulse = config.launchForce;
  if (config.randomizeLaunchDirectionX)
    impulse.x *= Random::Gameplay().Range(config.randomRange.x, config.randomRange.y);
  rigidBody->AddImpulse(impulse);
  rigidBody->AddAngularImpulse(config.randomRange.x > 0 ? 5 : -5);

  CallLater(config.timeToExplode, [this] { Explode(); });
  CallLater(TIME_TO_ENABLE_COLLIDER, [this] { EnableCollider(); });
}

void Grenade::Explode() {
  // The fuse burns on when its stage is put away, and must not blow a hole in the next.
  if (Object().Root().IsActive()) Explosion::HeavyBlast(Object().Position(), range, explosionParticles);
  Destroy(Object());
}

void Grenade::SetColliderActive(bool value) {
  for (Collider2D* collider : Object().GetComponents<Collider2D>()) collider->SetEnabled(value);
}

} // namespace Ferrowin
