#include "gameplay/enemies/aiming_system.h"

#include "engine/scene/registry.h"
#include "gameplay/player/ballistics.h"

namespace Ferrowin {
namespace {

/// The solver's angle is the elevation negated, and says nothing of the side.
Vec2 AngleToDirection(float angle, bool toTheLeft) {
  return DirectionOf(-angle) * Vec2(toTheLeft ? -1 : 1, 1);
}

} // namespace

REGISTER_TYPE(AimingSystem);

void AimingSystem::TargetPosition(Vec3 target) {
  const Vec3 position = Object().Position();
  float angle = 0;
  if (Ballistics::CalculateTrajectory(position, target, enemyConfig->shootSpeed, angle)) {
    SetCurrentDirection(AngleToDirection(angle, target.x < position.x));
  }
}

} // namespace Ferrowin
