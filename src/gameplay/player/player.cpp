/*
 * Brings the hero into a stage and ties it to the match. GetReady waits for the backend and then
 * for the right stage, and dresses and arms the hero along the way. During play the weapon passes
 * its aim to DirectionPose, and OnAfterFrame turns that into a body pose. Once the hero is dead,
 * OnFrame stops the weapon, lets the body go limp and throws the gun; `stopAim` makes this happen
 * once and ends the posing.
 */
#include "gameplay/player/player.h"

#include "backend/client/play_fab_backend.h"
#include "backend/data/skins_config.h"
#include "backend/economy/inventory.h"
#include "backend/economy/upgrade_handler.h"
#include "core/events/event_manager.h"
#include "core/events/game_events.h"
#include "core/save/use_from_save.h"
#include "engine/animation/follow_constraint.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/player/character_animation.h"
#include "gameplay/player/player_materials_applier.h"

namespace Ferrowin {
namespace {

constexpr const char* kDefaultWeapon = "bazooka";

Inventory ReadInventory() {
  auto [inventory, save] = UseFromSave<Inventory>();
  // A record that names no weapon is given the default and saved at once. Without a record, a
  // fresh one is returned and nothing is written.
  if (inventory && inventory->currentWeapon.empty()) {
    inventory->currentWeapon = kDefaultWeapon;
    save(*inventory);
  }
  return inventory.value_or(Inventory());
}

} // namespace

REGISTER_TYPE(Player);

Routine Player::GetReady() {
  stage = GetComponentInParent<FWGame>();
  const PlayFabBackend& backend = RequireService<PlayFabBackend>();
  co_await Until([&backend] { return backend.Initialized; });
  // Needed before Listen, because from then on a selection event can reach SetWeapon, which hands
  // this pointer to a shooter that uses it immediately.
  _upgradeHandler = &RequireService<UpgradeHandler>();
  const Inventory inventory = ReadInventory();
  playerMaterialsApplier->ApplyShaders(PlayerConfig::PlayerType::InGame);
  if (auto* skins = TryGetService<SkinsConfig>()) skins->Dress(Object(), inventory);
  Listen();

  // A later stage converts its terrain while the stage before it is still the current one.
  co_await Until([this] { return FWGame::current() && (!stage || FWGame::current() == stage); });
  // A hero with no stage above it adopts the current one.
  if (!stage) stage = FWGame::current();
  // TakeStand goes before Arm, since SetWeapon reads the `startDir` and `_faceLeft` that it works
  // out.
  TakeStand();
  Arm(inventory.currentWeapon);
  for (FollowConstraint* constraint : GetComponentsInChildren<FollowConstraint>()) {
    // The constraints stay off while the hero lives, and are kept in a list so that OnFrame can
    // switch them on at its death.
    constraint->SetEnabled(false);
    constraints.emplace_back(constraint);
  }
  NullDir();
  SetPlayerState(PlayerState::Idle);
}

void Player::Listen() {
  using enum FerrowinEvents;
  IEventManager* bus = FindService<IEventManager>("[Player] Couldn't find event manager");
  if (!bus) return;
  bus->Connect(this, HANDLER(Player::SetWeapon));
  bus->Connect(ON_SHOT_START, this, [this] { SetPlayerState(PlayerState::Idle); });
  bus->Connect(ON_OUT_OF_AMMO_LOSE, this, [this] { SetPlayerState(PlayerState::Fail); });
  bus->Connect(ON_ALL_ENEMIES_DIED, this, [this] {
    // A hero who is already dead when the last enemy falls doesn't get the winning face.
    if (FWGame::current()->hero->Alive()) SetPlayerState(PlayerState::Win);
  });
  bus->Connect(ON_AMMO_REWARDED, this, [this] { SetPlayerState(PlayerState::Idle); });
  bus->Connect(ON_HERO_DIED, this, [this] { SetPlayerState(PlayerState::Dead); });
  OnPlayerStateChanged.Add(this, &Player::ShowFace);
}

void Player::TakeStand() {
  _faceLeft = Object().Position().x > 0; // stages are laid out around x = 0
  aimingCharacterAnimation->SetFacing(_faceLeft);
  Camera* camera = Camera::Main();
  if (CameraController* rig = camera ? camera->GetComponentInParent<CameraController>() : nullptr) {
    rig->SetXOffset(Object());
  } else {
    Log::Error("[Player] The main camera has no CameraController above it");
  }

  const std::vector<Vec3> points = stage->FocusPoints();
  float middle = 0;
  // Dividing each term gives the mean without a separate test: an empty list skips the loop and
  // leaves 0.
  for (const Vec3& point : points) middle += point.x / float(points.size());
  // The scalar is added to both parts, which gives (1.35, 0.35) towards the right and (-0.65,
  // 0.35) towards the left. The weapon's SetDir reads just the sign of x.
  startDir = Vec2(middle > stage->hero->focuspoint.x ? 1 : -1, 0) + 0.35f;
}

void Player::Arm(const std::string& weapon) {
  // SetWeapon with an id that isn't listed would switch every weapon off, so such an id is
  // replaced by the default.
  const bool carried = std::ranges::count(_shooters, weapon, &WeaponShooter::id) > 0;
  SetWeapon({carried ? weapon : kDefaultWeapon});
}

void Player::SetWeapon(const OnWeaponSelected& selection) {
  for (const auto& [id, shooter] : _shooters) {
    if (!shooter) continue;
    shooter->Object().SetActive(id == selection.WeaponID);
    if (!shooter->Object().IsActive()) continue;
    shooter->SetDir(startDir);
    shooter->Initialize(id, _upgradeHandler, _faceLeft);
    currentShooter = shooter;
    Bus().Send(OnShooterChanged{currentShooter});
    // The first weapon waits for the match to start; one chosen during play is ready at once.
    if (std::exchange(_shooterInitialized, true)) currentShooter->EnableAndStartAiming();
  }
}

void Player::ShowFace(PlayerState, PlayerState state) {
  // Indexed by the value of the state, so the order must follow the enum and a new state needs its
  // entry here.
  static constexpr std::array kTriggers{"Idle", "IdleWait", "Win", "Fail", "Dead", "Suprised"};
  if (size_t(state) < kTriggers.size()) faceAnimator->SetTrigger(kTriggers[size_t(state)]);
}

// Once armed, whether or not he has aimed yet: the boss may kill a hero who is still standing idle.
void Player::OnFrame() {
  if (stopAim || !currentShooter || !stage || stage->hero->Alive()) return;
  stopAim = true;
  currentShooter->SetEnabled(false);
  for (const Ref<FollowConstraint>& constraint : constraints) constraint->SetEnabled(true);
  for (Rigidbody2D* body : ragdoll->GetComponentsInChildren<Rigidbody2D>()) body->SetType(BodyType::Dynamic);
  currentShooter->ThrowGun();
}

void Player::OnAfterFrame() {
  if (stopAim || !dir) return;
  // The angle is wrapped into one turn and scaled to a share of it: straight up is 90 degrees and
  // gives 0.25, straight down gives 0.75.
  aimingCharacterAnimation->SetLerpPosition(Wrap(AngleOf(*dir), 360) / 360);
  // Each direction is used for one frame. Left in place, it would pull the body back into the aim
  // after the idle pose had begun.
  dir.reset();
}

} // namespace Ferrowin
