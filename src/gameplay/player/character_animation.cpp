/*
 * Turns match events and aim angles into the hero's body animation. SetLerpPosition scrubs through
 * the aim state and PlayIdle leaves it. A win or a fail sets `finished`, which keeps both from
 * disturbing the final pose until an ammo reward clears it.
 */
#include "gameplay/player/character_animation.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(CharacterAnimation);

void CharacterAnimation::OnStart() {
  using enum FerrowinEvents;
  Bus().Connect(ON_SHOT_START, this, HANDLER(CharacterAnimation::PlayIdle));
  Bus().Connect(ON_SHOT_CANCELLED, this, HANDLER(CharacterAnimation::PlayIdle));
  Bus().Connect(ON_OUT_OF_AMMO_LOSE, this, HANDLER(CharacterAnimation::PlayFail));
  Bus().Connect(ON_ALL_ENEMIES_DIED, this, HANDLER(CharacterAnimation::PlayWin));
  Bus().Connect(ON_AMMO_REWARDED, this, HANDLER(CharacterAnimation::OnAmmoRewarded));
  Bus().Connect(this, HANDLER(CharacterAnimation::WeaponSet));
}

void CharacterAnimation::OnDisable() { Bus().DisconnectAll(this); }

void CharacterAnimation::SetFacing(bool facingLeft) {
  FaceLeft = facingLeft;
  animator->Play(IdleState());
}

void CharacterAnimation::SetLerpPosition(float t) {
  if (finished) return;
  // The exchange lets the parameter be set once at the start of an aim, not on every frame of it.
  if (!std::exchange(_aiming, true)) animator->SetBool("aiming", true);
  animator->CrossFade(anim.aim, transitionSpeed, t);
  // The pose eases in at first, and then keeps ever closer to the finger.
  transitionSpeed = std::max(transitionSpeed - Time::Delta(), 0.02f);
}

void CharacterAnimation::PlayIdle() {
  if (!_aiming || finished) return;
  // The next aim eases in again from 0.1. At 60 frames a second it reaches the floor of 0.02 in
  // five frames.
  transitionSpeed = kFirstTransition;
  _aiming = false;
  if (animator) animator->CrossFade(IdleState(), 0.15f);
}

void CharacterAnimation::Finish(const std::string& state) {
  finished = true;
  animator->CrossFade(state, 0.5f);
}

void CharacterAnimation::OnAmmoRewarded() {
  // PlayIdle returns early unless an aim is under way, so one is feigned here to bring the body
  // out of the fail pose.
  _aiming = true;
  finished = false;
  PlayIdle();
}

} // namespace Ferrowin
