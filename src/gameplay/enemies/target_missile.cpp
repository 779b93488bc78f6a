/*
 * Flies the missile leg by leg, each physics step moving it between the leg's start and the next
 * point. After the way points, that point is the target's current position, or its last known one
 * when the target is gone. GoTo must come first, as it lays out the legs and enables the
 * component.
 */
#include "gameplay/enemies/target_missile.h"

#include "engine/physics/collider2d.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(TargetMissile);

void TargetMissile::GoTo(SceneObject& newTarget, float legsPerSecond) {
  target = newTarget;
  speed = legsPerSecond;
  previousPosition = Object().Position2D();
  lastKnownTarget = target->Position2D();

  const Vec2 mirror(lastKnownTarget.x < previousPosition.x ? -1 : 1, 1);
  wayPointIndex = 0;
  approachWayPoints.clear();
  for (const Vec2& offset : wayPointsOffset) approachWayPoints.push_back(previousPosition + mirror * offset);
  SetEnabled(true);
}

Vec2 TargetMissile::NextPoint() {
  if (target) lastKnownTarget = target->Position2D();
  return wayPointIndex < std::ssize(approachWayPoints) ? approachWayPoints[wayPointIndex] : lastKnownTarget;
}

void TargetMissile::OnPhysicsStep() {
  // Progress is a share of the leg, not a distance: at speed 2 and a step of 0.02 s it grows by
  // 0.04.
  progress += Time::FixedStep() * speed;
  const Vec2 position = Object().Position2D(), next = NextPoint();
  const Vec2 moved = Lerp(previousPosition, next, progress);
  rigidbody->MovePosition(moved);
  if (const Vec2 heading = Normalized(moved - position); heading != Vec2()) {
    Object().Children().at(0)->SetRotation(LookRotation({heading, 0}));
  }

  if (glm::distance(next, position) <= wayPointChangeDistance) {
    progress = 0;
    previousPosition = next;
    ++wayPointIndex;
  }
  if (wayPointIndex == enableColliderAfterWayPoint) GetComponent<Collider2D>()->SetEnabled(true);
}

} // namespace Ferrowin
