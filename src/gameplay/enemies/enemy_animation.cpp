/*
 * Turns events into an enemy's state and its animator's triggers: a detected projectile brings
 * fear, the hero's death a win, its own death a fail. State changes go through SetState, whose
 * event ShowState answers with a trigger. Beside this, a routine holds the gun at its reference
 * height until the enemy falls or dies.
 */
#include "gameplay/enemies/enemy_animation.h"

#include <array>

#include "core/events/event_manager.h"
#include "engine/scene/registry.h"
#include "gameplay/enemies/ragdoll_gun.h"

namespace Ferrowin {
namespace {

constexpr std::string_view kEndFear = "EndFear";

} // namespace

REGISTER_TYPE(EnemyAnimation, OnFallStart, OnFallCancel);

void EnemyAnimation::OnCreate() {
  projectileDetector->OnObjectNearby.Add(this, &EnemyAnimation::OnProjectileNearby);
  character->OnDie.Add(this, &EnemyAnimation::OnDie);
  SetInAnimatorMode(true);
}

void EnemyAnimation::OnStart() {
  Bus().Connect(FerrowinEvents::ON_HERO_DIED, this, HANDLER(EnemyAnimation::Celebrate));
  OnStateChanged.Add(this, &EnemyAnimation::ShowState);
  SetState(EnemyState::Idle);
}

void EnemyAnimation::OnDisable() {
  Bus().DisconnectAll(this);
  OnStateChanged.Remove(this);
}

void EnemyAnimation::OnFrame() {
  // Two thresholds keep the mode from flickering: with `fallingSpeed` at -1, a fall begins below
  // -1 and ends only within 0.001 of zero, so at -0.5 the present mode stays.
  const bool falling = isFalling ? std::abs(VerticalSpeed()) >= 0.001f : VerticalSpeed() < fallingSpeed;
  if (std::exchange(isFalling, falling) != falling) SetInAnimatorMode(!falling);
}

void EnemyAnimation::SetState(EnemyState state) { OnStateChanged(std::exchange(_enemyState, state), state); }

void EnemyAnimation::ShowState(EnemyState, EnemyState state) {
  // Indexed by the state's value, so the order must match EnemyState.
  static constexpr std::array kTriggers{"Idle", "Win", "Fail", "Fear"};
  animator->SetTrigger(kTriggers.at(size_t(state)));
}

void EnemyAnimation::SetInAnimatorMode(bool value) {
  runningRoutine.Stop();
  if (value) runningRoutine = StartRoutine(KeepWeaponHeight());
}

Routine EnemyAnimation::KeepWeaponHeight() {
  for (;; co_await NextFrame()) weapon->SetPosition2D({weapon->Position().x, weaponHeightRef->Position().y});
}

void EnemyAnimation::OnProjectileNearby(Collider2D&) {
  // A second projectile restarts the countdown, or the first one's end would cut the new fright
  // short.
  CancelCalls(kEndFear);
  animator->SetBool("Fear", true);
  CallLater(
      fearAnimLength, [this] { EndFear(); }, kEndFear);
  SetState(EnemyState::Fear);
}

void EnemyAnimation::EndFear() {
  animator->SetBool("Fear", false);
  SetState(EnemyState::Idle);
}

void EnemyAnimation::Celebrate() {
  animator->SetTrigger("OnPlayerDied");
  SetState(EnemyState::Win);
}

void EnemyAnimation::OnDie() {
  animator->SetBool("Fear", false);
  // Comes before the component is disabled, because OnDisable removes the listener that sets the
  // trigger.
  SetState(EnemyState::Fail);
  SetEnabled(false);
  // A pending EndFear would put the dead enemy back to Idle.
  CancelCalls(kEndFear);
  SetInAnimatorMode(false);
  const MeshRenderer& model = *physicsWeaponModel->GetComponent<MeshRenderer>();
  GetComponent<RagdollGun>()->CreateAndThrowRagdollGun(*physicsWeaponModel->Parent(), model.SharedMesh(),
                                                       model.material);
  physicsWeaponModel->SetActive(false);
}

} // namespace Ferrowin
