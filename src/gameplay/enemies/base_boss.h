#pragma once

#include "gameplay/characters/character.h"
#include "gameplay/enemies/aiming_visuals.h"
#include "gameplay/enemies/behaviours.h"

namespace Ferrowin {

class Player;

/// An enemy that fights back: it aims, waits, fires a missile, waits, and begins again for as long as it
/// lives.
class BaseBoss : public Component {
 public:
  /// Aims straight at the hero, apart from the ring.
  void ManualUpdate();
  void UpdateDirection(Vec2 direction);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAfterFrame() override;

  void OnCharacterDie();

  Ref<AimingSystem> aimingSystem;
  Ref<AimingVisuals> aimingVisuals;
  Ref<CharacterAnimator> characterAnimator;
  Ref<Character> character;
  std::shared_ptr<EnemyConfig> configuration;
  AUTHORED(BaseBoss, aimingSystem, aimingVisuals, characterAnimator, character, configuration)

  Vec2 lastAimDirection;
  Ref<Player> player;
  std::vector<std::unique_ptr<Behaviour>> ring;
  Behaviour* currentBehaviour = nullptr;
};

} // namespace Ferrowin
