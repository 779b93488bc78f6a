/*
 * Registers the 3D component types and applies a body's pending move in the physics step, clearing
 * each target as it is used so that it acts once.
 */
#include "engine/physics/physics3d.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(Rigidbody);
REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(MeshCollider);
REGISTER_TYPE(CharacterJoint);

void Rigidbody::OnPhysicsStep() {
  if (const auto position = std::exchange(nextPosition, std::nullopt)) Object().SetPosition(*position);
  if (const auto rotation = std::exchange(nextRotation, std::nullopt)) Object().SetRotation(*rotation);
}

} // namespace Engine
