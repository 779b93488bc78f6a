#pragma once

#include "engine/animation/animator.h"
#include "gameplay/characters/character.h"
#include "gameplay/enemies/object_radar.h"

namespace Ferrowin {

/// Makes an enemy idle, take fright at a shell, celebrate the hero's death, and lose its gun at its own.
class EnemyAnimation : public Component {
 public:
  enum class EnemyState { Idle, Win, Fail, Fear };

  void SetState(EnemyState state);
  EnemyState State() const { return _enemyState; }
  /// In animator mode the gun keeps to the height of its reference point.
  void SetInAnimatorMode(bool value);
  float VerticalSpeed() const { return rigidbody->Velocity().y; }

  void OnProjectileNearby(Collider2D& projectile);
  void EndFear();
  void Celebrate();
  void OnDie();
  void OnFallStart() { SetInAnimatorMode(false); }
  void OnFallCancel() { SetInAnimatorMode(true); }

  Event<EnemyState, EnemyState> OnStateChanged; ///< The old state, then the new.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void ShowState(EnemyState old, EnemyState state);
  Routine KeepWeaponHeight();

  Ref<Character> character;
  Ref<SceneObject> physicsWeaponModel;
  Ref<Animator> animator;
  float fearAnimLength = 1; // seconds
  Ref<Rigidbody2D> rigidbody;
  float fallingSpeed = -1;
  Ref<ObjectRadar> projectileDetector;
  Ref<SceneObject> weaponHeightRef;
  Ref<SceneObject> weapon;
  // Content may set these; nothing reads them.
  std::string baseAnimation, idleAnimation, fearAnimation, celebrateAnimation;
  Ref<SceneObject> ragdoll;
  Vec2 idleWaitRange, idleLengthRange;
  AUTHORED(EnemyAnimation, character, physicsWeaponModel, animator, fearAnimLength, rigidbody, fallingSpeed,
           projectileDetector, weaponHeightRef, weapon, baseAnimation, idleAnimation, fearAnimation,
           celebrateAnimation, ragdoll, idleWaitRange, idleLengthRange)

  RoutineHandle runningRoutine;
  bool isFalling = false;
  EnemyState _enemyState = EnemyState::Idle;
};

} // namespace Ferrowin
