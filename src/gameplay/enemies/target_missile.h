#pragma once

#include "engine/base/event.h"
#include "engine/physics/rigidbody2d.h"

namespace Ferrowin {

/// The boss's missile: it flies through its way points and then homes on its target. It never ends its own
/// flight, so its template carries an explosive.
class TargetMissile : public Component {
 public:
  /// `legsPerSecond` is the same for a long leg as for a short one.
  void GoTo(SceneObject& newTarget, float legsPerSecond);

  Event<> OnMissileDestroyed;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnPhysicsStep() override;
  void OnDestroy() override { OnMissileDestroyed(); }

  Vec2 NextPoint();

  std::vector<Vec2> wayPointsOffset; // from the launch position, for a target on the right
  float wayPointChangeDistance = 0.2f;
  int enableColliderAfterWayPoint = 0;
  Ref<Rigidbody2D> rigidbody;
  AUTHORED(TargetMissile, wayPointsOffset, wayPointChangeDistance, enableColliderAfterWayPoint, rigidbody)

  Ref<SceneObject> target;
  Vec2 lastKnownTarget;
  float speed = 0;
  std::vector<Vec2> approachWayPoints;
  int wayPointIndex = 0;
  Vec2 previousPosition; // where the present leg began
  float progress = 0;
};

} // namespace Ferrowin
