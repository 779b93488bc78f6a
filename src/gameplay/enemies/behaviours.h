#pragma once

#include "gameplay/enemies/aiming_system.h"

namespace Ferrowin {

/// One state of the boss's ring.
class Behaviour : public Entity {
 public:
  virtual void OnEnter() = 0;
  /// Answers the state to run from now on: itself, or the next, which it has then entered.
  virtual Behaviour& OnUpdate() = 0;

  Behaviour* NextBehaviour = nullptr;

 protected:
  Behaviour& EnterNext();
};

/// Sweeps the aim from just in front of the boss to the hero.
class AimBehaviour : public Behaviour {
 public:
  AimBehaviour(Ref<AimingSystem> aimSystem, Ref<SceneObject> player, Ref<SceneObject> ownTransform,
               std::shared_ptr<EnemyConfig> cfg)
      : aimSystem(aimSystem), enemyConfig(std::move(cfg)), player(player), ownTransform(ownTransform) {}

  void OnEnter() override;
  Behaviour& OnUpdate() override;

 private:
  void AimAt(Vec2 point);

  Ref<AimingSystem> aimSystem;
  std::shared_ptr<EnemyConfig> enemyConfig;
  Ref<SceneObject> player;
  Ref<SceneObject> ownTransform;
  Vec2 currentTargetPosition;
};

class WaitBehaviour : public Behaviour {
 public:
  explicit WaitBehaviour(float waitTime) : waitTime(waitTime) {}

  void OnEnter() override { endTime = Time::Now() + waitTime; }
  Behaviour& OnUpdate() override { return Time::Now() >= endTime ? EnterNext() : *this; }

 private:
  float waitTime;
  double endTime = 0;
};

/// Fires a missile, and waits until it is gone.
class ShootBehaviour : public Behaviour {
 public:
  ShootBehaviour(Ref<SceneObject> origin, Ref<SceneObject> target, Template missileTemplate,
                 float missileSpeed)
      : origin(origin),
        target(target),
        missileTemplate(std::move(missileTemplate)),
        missileSpeed(missileSpeed) {}

  void OnEnter() override;
  Behaviour& OnUpdate() override { return missileExploded ? EnterNext() : *this; }

 private:
  Ref<SceneObject> origin;
  Ref<SceneObject> target;
  Template missileTemplate;
  float missileSpeed;
  bool missileExploded = false;
};

} // namespace Ferrowin
