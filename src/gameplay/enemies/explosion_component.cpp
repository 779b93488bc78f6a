/*
 * Answers the first contact by destroying its object and setting off a heavy blast there, with the
 * contact point passed along.
 */
#include "engine/physics/contact_listener.h"
#include "engine/scene/registry.h"
#include "gameplay/weapons/explosion.h"

namespace Ferrowin {

/// Blows its object up at the first contact.
class ExplosionComponent : public Component, public ContactListener {
  void OnCollisionEnter(const Collision2D& collision) override {
    // Further contacts can arrive once the object is doomed, and would each set off another blast.
    if (IsDoomed()) return;
    Destroy(Object());
    Explosion::HeavyBlast(Object().Position(), range, _explosion, collision.contacts.front().point);
  }

  Template _explosion;
  float range = 2;
  AUTHORED(ExplosionComponent, _explosion, range)
};

REGISTER_TYPE(ExplosionComponent);

} // namespace Ferrowin
