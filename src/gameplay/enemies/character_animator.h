#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace Ferrowin {

/// Switches the boss between its animated body and its ragdoll.
class CharacterAnimator : public Component {
 public:
  void SwitchMode(bool toRagdoll);
  void SetRagdollMode() { SwitchMode(true); }
  void SetAnimationMode(std::string_view animation);

 private:
  Ref<MeshRenderer> normalMesh; // shown only as a ragdoll
  Ref<SceneObject> ragdoll;
  Ref<SceneObject> animatedCharacter; // active only while it is not
  Ref<Animator> animator;
  AUTHORED(CharacterAnimator, normalMesh, ragdoll, animatedCharacter, animator)
};

} // namespace Ferrowin
