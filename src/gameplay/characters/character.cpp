/*
 * Turns contacts on the root or a limb into a single death. Init routes the limbs' contacts to the
 * root's own handler, where one impact rule, with one grace period, judges them all. A fatal
 * contact leads to Damage, which stops the root, loosens the limbs, drops the gun and raises OnDie
 * last.
 */
#include "gameplay/characters/character.h"

#include "core/device/sound_manager.h"
#include "engine/animation/follow_constraint.h"
#include "engine/base/random.h"
#include "engine/physics/joint2d.h"
#include "engine/scene/registry.h"
#include "gameplay/player/shooter.h"

namespace Ferrowin {

REGISTER_TYPE(Character);

void Character::Init() {
  // Health is 0 until this runs, so an earlier Damage would return without effect.
  Health = _startHealth;
  for (const Rigidbody2D* body : GetComponentsInChildren<Rigidbody2D>()) {
    if (&body->Object() == &Object()) continue; // the root's contacts come here directly
    body->Object().AddComponent<CollisionPasser>().callback.Add(this, &Character::OnCollisionEnter);
  }
  SetConstraintsEnabled(false);
  focuspoint = _focus->Position();
}

void Character::OnCollisionEnter(const Collision2D& collision) {
  if (impacts.IsFatal(*this, collision)) Damage();
}

void Character::Damage() {
  if (!Alive() || !CanDie) return;
  GetComponent<Rigidbody2D>()->SetType(BodyType::Static);
  // Has to come before GoLimp, which gives a density only to colliders that are still enabled.
  GetComponent<Collider2D>()->SetEnabled(false);
  if (_deathParticles) Instantiate(_deathParticles, bloodParent.Get());
  SetConstraintsEnabled(true);
  GoLimp();
  if (_gun) DropGun();
  PlaySound("ouch", 1, {}, Random::Cosmetic().Range(0.05f, 0.12f));
  // Set before OnDie, so that its listeners find Alive() false and a further Damage returns at
  // once.
  Health = 0;
  OnDie();
}

void Character::SetConstraintsEnabled(bool enabled) {
  for (FollowConstraint* constraint : GetComponentsInChildren<FollowConstraint>())
    constraint->SetEnabled(enabled);
}

// The root has lost its collider by now, so it weighs nothing and stays where the character died.
void Character::GoLimp() {
  for (Rigidbody2D* body : GetComponentsInChildren<Rigidbody2D>()) {
    if (!mainC) body->SetType(BodyType::Dynamic);
    body->SetAutoMass(true);
    body->SetDrag(0.5f);
    body->SetAngularDrag(0.2f);
    auto* collider = body->GetComponent<Collider2D>();
    if (collider && collider->IsEnabled()) collider->SetDensity(5);
  }
}

void Character::DropGun() {
  for (Joint2D* joint : _gun->GetComponentsInChildren<Joint2D>()) joint->SetEnabled(false);
  if (auto* collider = _gun->GetComponent<Collider2D>()) collider->SetEnabled(true);
  if (auto* body = _gun->GetComponent<Rigidbody2D>()) body->SetType(BodyType::Dynamic);
  if (auto* shooter = _gun->GetComponent<Shooter>()) shooter->SetEnabled(false);
}

} // namespace Ferrowin
