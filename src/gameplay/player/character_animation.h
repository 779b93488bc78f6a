#pragma once

#include "engine/animation/animator.h"

namespace Ferrowin {

struct OnWeaponSelected;

/// Drives the hero's body: the aim pose while the player aims, the idle pose between, and a win or a fail at
/// the end.
class CharacterAnimation : public Component {
 public:
  struct AnimationNames {
    std::string aim, idleLeft, idleRight, fail, win;
    AUTHORED(AnimationNames, aim, idleLeft, idleRight, fail, win)
  };

  void SetFacing(bool facingLeft);
  /// The aim state holds a pose for every angle along its length: `t` is the share of a full turn from +x.
  void SetLerpPosition(float t);
  void PlayIdle();
  void PlayWin() { Finish(anim.win); }
  void PlayFail() { Finish(anim.fail); }
  void OnAmmoRewarded();
  void WeaponSet(const OnWeaponSelected&) { PlayIdle(); }

  bool FaceLeft = false;

 private:
  static constexpr float kFirstTransition = 0.1f;

  void OnStart() override;
  void OnDisable() override;

  /// The idle states are named for the side that the hero stands on, not the one that it faces.
  const std::string& IdleState() const { return FaceLeft ? anim.idleRight : anim.idleLeft; }
  void Finish(const std::string& state);

  Ref<Animator> animator;
  AnimationNames anim;
  AUTHORED(CharacterAnimation, animator, anim)

  bool _aiming = false;
  bool finished = false;
  float transitionSpeed = kFirstTransition;
};

} // namespace Ferrowin
