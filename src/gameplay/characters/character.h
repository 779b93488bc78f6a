#pragma once

#include "engine/base/event.h"
#include "gameplay/characters/damageable.h"
#include "gameplay/characters/impact_rule.h"

namespace Ferrowin {

/// The body of the hero or of an enemy. One hit or one hard knock kills it, and it falls as a ragdoll.
class Character : public Component, public IDamageable, public ContactListener {
 public:
  /// Hands the contacts of a limb to its character.
  struct CollisionPasser : Component, ContactListener {
    void OnCollisionEnter(const Collision2D& collision) override { callback(collision); }
    Event<const Collision2D&> callback;
  };

  /// Brings it to life. The stage calls this once.
  void Init();
  void Damage() override;
  bool Alive() const { return Health > 0; }

  bool hero = false;
  float Health = 0;
  bool CanDie = true;
  Vec3 focuspoint; ///< Where `_focus` was when the stage began.
  Event<> OnDie;   ///< Raised once, with `Health` already 0.

 private:
  void OnCollisionEnter(const Collision2D& collision) override;

  void SetConstraintsEnabled(bool enabled);
  void GoLimp();
  void DropGun();

  Template _deathParticles;
  Ref<SceneObject> _gun; // optional
  Ref<SceneObject> bloodParent;
  bool mainC = false; // something else loosens the ragdoll, so death leaves its bodies' types alone
  float _startHealth = 1;
  Ref<SceneObject> _focus;
  AUTHORED(Character, _deathParticles, _gun, bloodParent, mainC, hero, _startHealth, _focus)

  ImpactRule impacts;
};

} // namespace Ferrowin
