#pragma once

#include "engine/render/mesh_renderer.h"

namespace Ferrowin {

/// Throws a loose copy of the gun that a dying character held.
class RagdollGun : public Component {
 public:
  /// The copy starts where `gunT` is, as its sibling.
  void CreateAndThrowRagdollGun(const SceneObject& gunT, std::shared_ptr<const Mesh> m,
                                std::shared_ptr<Material> material);

 private:
  Template ragdollGunTemplate; // has a mesh renderer and a body
  AUTHORED(RagdollGun, ragdollGunTemplate)
};

} // namespace Ferrowin
