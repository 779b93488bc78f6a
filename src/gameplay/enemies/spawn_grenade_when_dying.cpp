/*
 * Waits out the launch delay after the character's death, then puts the live grenade in the
 * dummy's place and launches it.
 */
#include "gameplay/enemies/spawn_grenade_when_dying.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(SpawnGrenadeWhenDying);

void SpawnGrenadeWhenDying::OnCreate() {
  character->OnDie.Add(this, [this] { CallLater(launchDelay, [this] { LaunchGrenade(); }); });
  GetComponentInChildren<Animator>()->SetBool("HasGrenade", true);
}

void SpawnGrenadeWhenDying::LaunchGrenade() {
  // A local position can be copied as it is only because both have the same parent.
  grenade->Object().SetLocalPosition(dummyGrenade->LocalPosition());
  dummyGrenade->SetActive(false);
  grenade->Object().SetActive(true);
  grenade->Launch(launchConfig);
}

} // namespace Ferrowin
