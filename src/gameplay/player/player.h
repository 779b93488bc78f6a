#pragma once

#include "engine/base/event.h"
#include "gameplay/player/shooter.h"

namespace Engine {
class Animator;
class FollowConstraint;
} // namespace Engine

namespace Ferrowin {

class CharacterAnimation;
class FWGame;
class PlayerMaterialsApplier;

/// The hero's rig. It dresses and arms the hero from the saved record, poses it along the aim, gives it a
/// face for each turn of the match, and lets it go limp when it dies.
class Player : public Component {
 public:
  /// The face's animator has a trigger named after each.
  enum class PlayerState { Idle, IdleWait, Win, Fail, Dead, Suprised };

  struct WeaponShooter {
    std::string id;
    Ref<Shooter> shooter;
    AUTHORED(WeaponShooter, id, shooter)
  };

  /// Switches every weapon off but the chosen one.
  void SetWeapon(const OnWeaponSelected& selection);
  /// The hero takes the pose after this frame's other work.
  void DirectionPose(Vec2 direction) { dir = direction; }
  void NullDir() { dir.reset(); }
  void SetPlayerState(PlayerState state) { OnPlayerStateChanged(std::exchange(_playerState, state), state); }

  Ref<Shooter> currentShooter;
  Event<PlayerState, PlayerState> OnPlayerStateChanged; ///< The old state, then the new.

 private:
  void OnStart() override { StartRoutine(GetReady()); }
  void OnFrame() override;
  void OnAfterFrame() override;

  Routine GetReady();
  void Listen();
  void TakeStand();
  void Arm(const std::string& weapon);
  void ShowFace(PlayerState old, PlayerState state);

  Ref<SceneObject> ragdoll;
  Ref<Animator> faceAnimator;
  std::vector<WeaponShooter> _shooters;
  Ref<CharacterAnimation> aimingCharacterAnimation;
  Ref<PlayerMaterialsApplier> playerMaterialsApplier;
  // Content may set these two; nothing reads them.
  Ref<SceneObject> aimTr;
  std::vector<std::string> animationNames;
  AUTHORED(Player, ragdoll, aimTr, faceAnimator, animationNames, _shooters, aimingCharacterAnimation,
           playerMaterialsApplier)

  Ref<FWGame> stage; ///< The one above the hero.
  UpgradeHandler* _upgradeHandler = nullptr;
  std::vector<Ref<FollowConstraint>> constraints;
  Vec2 startDir;
  std::optional<Vec2> dir;
  bool _faceLeft = false;
  bool _shooterInitialized = false;
  bool stopAim = false;
  PlayerState _playerState = PlayerState::Idle;
};

} // namespace Ferrowin
