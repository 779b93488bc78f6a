#include "engine/scene/registry.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Bounces and rolls. Its first contact lights the fuse.
class ProjectileGrenade : public Projectile {
  void OnTramplineHit(const Collision2D& collision) override { OnHit(collision); }

  void OnHit(const Collision2D&) override {
    // A routine would end as the grenade is switched off inside a portal, and leave a dud.
    if (!std::exchange(hitGrnd, true)) CallLater(duration, [this] { BlowUp(); });
  }

  float duration = 2; // of the fuse, in seconds
  AUTHORED(ProjectileGrenade, duration)

  bool hitGrnd = false;
};

REGISTER_TYPE(ProjectileGrenade);

} // namespace Ferrowin
