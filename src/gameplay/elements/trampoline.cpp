/*
 * Replaces the collider's material as the object starts, leaving the bounce itself to the physics
 * engine.
 */
#include "gameplay/elements/trampoline.h"

#include "engine/assets/resources.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(Trampoline);

void Trampoline::OnStart() {
  Ref(GetComponent<Collider2D>())->SetMaterial(Resources::Require<PhysicsMaterial2D>("Physics/Trampoline"));
}

} // namespace Ferrowin
