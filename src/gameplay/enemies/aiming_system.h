#pragma once

#include "backend/data/tuning_configs.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Works out where the boss must point its gun. That is for show: its missile finds its own way.
class AimingSystem : public Component {
 public:
  /// Leaves the direction as it is when `target` is out of reach.
  void TargetPosition(Vec3 target);

  Vec2 CurrentDirection() const { return currentDirection; }
  void SetCurrentDirection(Vec2 direction) { OnDirectionChanged(currentDirection = direction); }

  Event<Vec2> OnDirectionChanged;

 private:
  std::shared_ptr<EnemyConfig> enemyConfig;
  AUTHORED(AimingSystem, enemyConfig)

  Vec2 currentDirection;
};

} // namespace Ferrowin
