/*
 * Swaps two bodies by one flag: ragdoll mode shows the mesh, hands the ragdoll's bodies to physics
 * and deactivates the animated character, and animation mode reverses all three.
 */
#include "gameplay/enemies/character_animator.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(CharacterAnimator);

void CharacterAnimator::SwitchMode(bool toRagdoll) {
  normalMesh->SetEnabled(toRagdoll);
  for (Rigidbody2D* body : ragdoll->GetComponentsInChildren<Rigidbody2D>()) body->SetKinematic(!toRagdoll);
  animatedCharacter->SetActive(!toRagdoll);
}

void CharacterAnimator::SetAnimationMode(std::string_view animation) {
  SwitchMode(false);
  animator->Play(animation);
}

} // namespace Ferrowin
