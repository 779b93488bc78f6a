/*
 * Spawns four pellets around the launched shell two frames after its start, five shells in all,
 * and gives each a light blast at its first hit.
 */
#include "core/timing/utility_routine_builder.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "gameplay/weapons/explosion.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Fans out into five shells just after it leaves the gun.
class ShotgunProjectile : public Projectile {
  void Init() override {
    if (!initial) return;
    UtilityRoutineBuilder::Frames(this, 2)
        .AddOnComplete([this] {
          for (const float angle : {-4.f, 7.f, -4.f, 7.f}) SpawnPellet(angle);
        })
        .Run();
  }

  void SpawnPellet(float angle) const {
    // Two pellets share each angle, and the random speed, within 3 percent, draws them apart.
    const Vec2 velocity = Rotated(rigidBody->Velocity(), angle) * Random::Gameplay().Range(0.97f, 1.03f);
    ShotgunProjectile& pellet = SpawnCopy<ShotgunProjectile>(velocity);
    SceneObject& object = pellet.Object();
    object.SetPosition2D(object.Position() + std::copysign(0.1f, angle) * object.Right());
    // Has to be set before the pellet's Init reads it, or each pellet would fan out in turn.
    pellet.initial = false;
  }

  void OnHit(const Collision2D&) override {
    // The shell lives on for two frames after its blast, and further contacts must not set off
    // another.
    if (std::exchange(hitSg, true)) return;
    LightBlast();
    Explosion::AfterFrames(2, [shell = Ref(Object())] { Destroy(shell); });
  }

  bool initial = true;
  AUTHORED(ShotgunProjectile, initial)

  bool hitSg = false;
};

REGISTER_TYPE(ShotgunProjectile);

} // namespace Ferrowin
