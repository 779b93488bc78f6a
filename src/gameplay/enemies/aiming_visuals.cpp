#include "gameplay/enemies/aiming_visuals.h"

#include "engine/scene/registry.h"
#include "gameplay/player/shooter.h"

namespace Ferrowin {

REGISTER_TYPE(TransformAimRotation);
REGISTER_TYPE(AimingVisuals);

void TransformAimRotation::SetAimDirection(Vec3 direction) {
  const Vec2 up = direction.x > 0 ? -direction : direction;
  Object().SetRotation(Euler(0, 0, AngleOf(up) - 90));
  FlipGun(*Object().Children().at(0), direction.x > 0, {Vec2(visualStartOffset), GUNVISUALOFFSET});
}

void AimingVisuals::OnCreate() {
  LookInDirection(initialLookingDirection);
  SetEnabled(!noAimAtStart);
}

void AimingVisuals::LookInDirection(Vec2 dir) {
  SetEnabled(true);
  direction = dir;
  characterAnimator->SetAnimationMode(GetAimAnimation());
}

void AimingVisuals::SetAimDirection(Vec2 dir) {
  // The aim transform's right axis lies along the aim's line, always to the left, and it stays upright.
  const Vec2 leftwards = dir.x < 0 ? dir : -dir;
  aimTr->SetRotation(Euler(0, 0, AngleOf(-leftwards)) * Euler(0, 180, 0));
  weaponRotator->SetAimDirection({dir, 0});
}

} // namespace Ferrowin
