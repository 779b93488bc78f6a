/*
 * Blows up at the first hit and, a frame later, throws instances of an authored fragment upwards
 * at random angles and strengths.
 */
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "gameplay/weapons/explosion.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Throws five to eight fragments up out of its crater.
class ProjectileFrag : public Projectile {
  void OnHit(const Collision2D&) override {
    // BlowUp ignores a second contact by itself, but without this check the fragments would be
    // thrown again.
    if (hit) return;
    BlowUp();
    // Captured by value, since the shell may be gone by then.
    Explosion::AfterFrames(1, [frag = frag, position = rigidBody->Position()] { Scatter(frag, position); });
  }

  static void Scatter(const Template& fragment, Vec2 position) {
    Random& random = Random::Gameplay();
    for (int left = random.Range(5, 9); left > 0; --left) {
      const Vec2 direction = Rotated({0, 1}, random.Range(-90.f, 90.f));
      Instantiate(fragment, {position, 0})
          .GetComponent<Rigidbody2D>()
          ->AddImpulse(direction * random.Range(5.f, 10.f));
    }
  }

  Template frag;
  AUTHORED(ProjectileFrag, frag)
};

REGISTER_TYPE(ProjectileFrag);

} // namespace Ferrowin
