#pragma once

#include "gameplay/characters/character.h"
#include "gameplay/enemies/grenade.h"

namespace Ferrowin {

/// Swaps the grenade in an enemy's hand for a live one, a moment after its death.
class SpawnGrenadeWhenDying : public Component {
 public:
  void LaunchGrenade();

 private:
  void OnCreate() override;

  Ref<Character> character;
  Ref<Grenade> grenade;          // inactive until it is launched
  Ref<SceneObject> dummyGrenade; // its sibling
  float launchDelay = 0;
  Grenade::LaunchConfig launchConfig;
  AUTHORED(SpawnGrenadeWhenDying, character, grenade, dummyGrenade, launchDelay, launchConfig)
};

} // namespace Ferrowin
