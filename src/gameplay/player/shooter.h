#pragma once

#include "core/events/framework_events.h"
#include "engine/scene/component.h"

namespace Engine {
class ParticleSystem;
class Rigidbody2D;
} // namespace Engine

namespace Ferrowin {

class DotLineRenderer;
class Player;
class UpgradeHandler;

/// Puts a gun in one of its two poses, which keep it upright whichever side it points to.
void FlipGun(SceneObject& gun, bool pointsRight, Vec3 leftPosition);

/// A weapon in the hero's hands. Press and hold to aim, drag to turn the dotted path, release to fire; a
/// release close to the hero cancels.
class Shooter : public Component {
 public:
  static constexpr float MODEL_LENGTH = 0.7f;
  static constexpr float GUNVISUALOFFSET = -0.25f;
  /// In pixels from the hero.
  static constexpr float kCancelRadius = 75;

  void Initialize(std::string weaponID, UpgradeHandler* upgradeHandler, bool faceLeft);
  void EnableAndStartAiming();
  void Disable();
  /// Each level of accuracy lengthens the path that is shown.
  void SetTrajectory(int maxDots, Color crossHairColor);
  void SetDir(Vec2 direction);
  void ThrowGun();
  void EnableTrajectory();
  void DisableTrajectory();

  const std::string& WeaponID() const { return _weaponID; }
  /// Whether a press now could become an aim.
  bool CanAim() const;
  bool IsAiming() const { return _aimBegun; }
  /// The hero's reference point, in pixels.
  Vec2 HeroPoint() const;
  /// The whole of the last predicted flight, of which the dots show the start.
  std::span<const Vec3> Path() const { return std::span(ballistics).first(pathLength); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  bool HeroIsMoving() const;
  void HandlePointer();
  void BeginAim(Vec2 pointer);
  void Aim(Vec2 pointer);
  void Release(Vec2 pointer);
  void ShootProjectile();

  /// `reach` along the aim and `lift` model lengths up from the weapon.
  Vec3 PointAhead(float reach, float lift) const;
  int CalculatePathLength();
  void UpdateBallisticsPath(int pathLen);

  Template _projectile;
  float strength = 13; // the impulse that the shell is given
  Vec3 offset;         // moves the muzzle onto the start of the dotted path
  AUTHORED(Shooter, _projectile, strength, offset)

  Ref<DotLineRenderer> _lineRenderer;
  Ref<ParticleSystem> _shootParticles;
  Ref<Rigidbody2D> prb;
  Ref<Player> player;
  UpgradeHandler* _upgradeHandler = nullptr;
  std::string _weaponID;
  int _accuracy = 1;
  bool _faceLeft = false;
  Vec3 startPos;

  bool _isEnabled = false;
  bool shellIsWhole = false; ///< As found by `Initialize`.
  double timeEnd = 0;        // when a held press becomes an aim
  bool _aimBegun = false;
  bool aiming = false; // a path has been shown since the aim began
  OnLevelShotFired::AimingMethod _aimingMethodUsed = {};
  Vec2 dir;
  std::vector<Vec3> ballistics;
  int pathLength = 0;
};

} // namespace Ferrowin
