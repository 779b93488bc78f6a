/*
 * Runs the boss as a ring of four states, aim, wait, shoot and wait, built at start and stepped
 * once a frame while the stage runs. The ring moves only the aim held by the aiming system, whose
 * change event turns the visuals. Death stops the ring and leaves the ragdoll.
 */
#include "gameplay/enemies/base_boss.h"

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/player/player.h"

namespace Ferrowin {

REGISTER_TYPE(BaseBoss);

void BaseBoss::OnCreate() {
  character->OnDie.Add(this, &BaseBoss::OnCharacterDie);
  aimingSystem->OnDirectionChanged.Add(&*aimingVisuals, &AimingVisuals::LookInDirection);
}

void BaseBoss::OnStart() {
  player = Scenes::FindFirst<Player>();
  SceneObject& hero = player->Object();
  const EnemyConfig& config = *configuration;
  ring.push_back(std::make_unique<AimBehaviour>(aimingSystem, hero, Object(), configuration));
  ring.push_back(std::make_unique<WaitBehaviour>(config.bossWaitAfterAim));
  ring.push_back(
      std::make_unique<ShootBehaviour>(Object(), hero, config.missileTemplate, config.missileSpeed));
  ring.push_back(std::make_unique<WaitBehaviour>(config.bossWaitAfterMissileDestroyed));
  // The modulo closes the ring: with four states, index 3 links to (3 + 1) % 4 = 0, the aiming
  // state. The links are plain pointers to states that `ring` owns.
  for (size_t i = 0; i < ring.size(); ++i) ring[i]->NextBehaviour = ring[(i + 1) % ring.size()].get();
  currentBehaviour = ring.front().get();
  currentBehaviour->OnEnter();
}

void BaseBoss::OnAfterFrame() {
  // A death goes uncounted while the stage is not running, so the boss holds its fire until it is.
  const bool running = FWGame::current() && FWGame::current()->Running;
  if (running && currentBehaviour) currentBehaviour = &currentBehaviour->OnUpdate();
}

void BaseBoss::ManualUpdate() {
  aimingSystem->TargetPosition(player->Object().Position());
  if (aimingSystem->CurrentDirection() != lastAimDirection) UpdateDirection(aimingSystem->CurrentDirection());
}

void BaseBoss::UpdateDirection(Vec2 direction) {
  aimingVisuals->LookInDirection(direction);
  lastAimDirection = direction;
}

void BaseBoss::OnCharacterDie() {
  // Another step of the ring could change the aim, and LookInDirection would then enable the
  // visuals again and bring back the animated body.
  SetEnabled(false);
  aimingVisuals->SetEnabled(false); // or it would go on turning the gun that has been dropped
  characterAnimator->SwitchMode(true);
}

} // namespace Ferrowin
