/*
 * Carries out the boss's aiming and shooting, and the handover between states, in which the next
 * state is entered before it is returned. Aiming sweeps a point towards the hero, and shooting
 * waits for the missile's destroyed event.
 */
#include "gameplay/enemies/behaviours.h"

#include "engine/base/log.h"
#include "gameplay/enemies/target_missile.h"

namespace Ferrowin {

Behaviour& Behaviour::EnterNext() {
  NextBehaviour->OnEnter();
  return *NextBehaviour;
}

void AimBehaviour::OnEnter() {
  const Vec2 own = ownTransform->Position2D();
  AimAt(own + enemyConfig->aimStartDistance * Normalized(player->Position2D() - own));
}

Behaviour& AimBehaviour::OnUpdate() {
  const Vec2 miss = player->Position2D() - currentTargetPosition;
  // The limit is a squared distance, which saves a root: 0.25 ends the sweep within 0.5 units of
  // the hero.
  if (glm::dot(miss, miss) < enemyConfig->maxSqrDeltaDistanceOnAim) return EnterNext();
  AimAt(Lerp(currentTargetPosition, player->Position2D(), enemyConfig->aimSpeed * Time::Delta()));
  return *this;
}

void AimBehaviour::AimAt(Vec2 point) {
  currentTargetPosition = point;
  aimSystem->TargetPosition({point, 0});
}

void ShootBehaviour::OnEnter() {
  missileExploded = false;
  // As a part of the stage, a missile that is still flying is put away with it.
  const SceneObject& launched = Instantiate(missileTemplate, {origin->Position2D(), 0}, {}, origin->Parent());
  TargetMissile& missile = *launched.GetComponent<TargetMissile>();
  missile.GoTo(*target, missileSpeed);
  missile.OnMissileDestroyed.Add(this, [this] {
    Log::Info("--");
    missileExploded = true;
  });
}

} // namespace Ferrowin
