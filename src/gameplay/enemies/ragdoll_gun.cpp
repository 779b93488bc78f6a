/*
 * Spawns the loose gun from a template, gives it the mesh and material passed in, and throws it
 * with random impulses.
 */
#include "gameplay/enemies/ragdoll_gun.h"

#include "engine/base/random.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(RagdollGun);

void RagdollGun::CreateAndThrowRagdollGun(const SceneObject& gunT, std::shared_ptr<const Mesh> m,
                                          std::shared_ptr<Material> material) {
  const SceneObject& gun = Instantiate(ragdollGunTemplate, gunT.Position(), {}, gunT.Parent());
  MeshRenderer& renderer = *gun.GetComponentInChildren<MeshRenderer>();
  renderer.SetMesh(std::move(m));
  renderer.material = std::move(material);

  Random& random = Random::Gameplay();
  // The y range is above zero, so the throw always has an upward part, from 0.5 * 2.5 = 1.25 to 1
  // * 5 = 5.
  const Vec2 direction{random.Range(-1.f, 1.f), random.Range(0.5f, 1.f)};
  Rigidbody2D& body = *gun.GetComponent<Rigidbody2D>();
  body.AddImpulse(direction * random.Range(2.5f, 5.f));
  body.AddAngularImpulse(random.Range(-0.5f, 0.5f));
}

} // namespace Ferrowin
