#pragma once

#include "gameplay/enemies/character_animator.h"

namespace Ferrowin {

/// A gun's pivot. It turns its first child so that the child's up axis lies along the aim, upright on either
/// side.
class TransformAimRotation : public Component {
 public:
  static constexpr float GUNVISUALOFFSET = -0.25f;

  void SetAimDirection(Vec3 direction);

 private:
  void OnCreate() override { visualStartOffset = Object().Children().at(0)->LocalPosition(); }

  Vec3 visualStartOffset;
};

/// Shows the boss's aim: it turns the aim transform and the gun, and picks the pose for the side.
class AimingVisuals : public Component {
 public:
  void LookInDirection(Vec2 dir);
  bool IsLookingLeft() const { return direction.x < 0; }
  std::string_view GetAimAnimation() const { return IsLookingLeft() ? "shootR" : "shootL"; }
  void SetAimDirection(Vec2 dir);

 private:
  void OnCreate() override;
  void OnAfterFrame() override { SetAimDirection(direction); }

  Ref<SceneObject> aimTr;
  bool noAimAtStart = false;
  Vec2 initialLookingDirection;
  Ref<TransformAimRotation> weaponRotator;
  Ref<CharacterAnimator> characterAnimator;
  AUTHORED(AimingVisuals, aimTr, noAimAtStart, initialLookingDirection, weaponRotator, characterAnimator)

  Vec2 direction;
};

} // namespace Ferrowin
