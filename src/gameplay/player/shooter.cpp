/*
 * Turns a held pointer into a predicted flight and its release into a shell. OnFrame lets input
 * through while the hero stands still and the stage runs, unpaused and with ammo; HandlePointer
 * then moves from BeginAim through Aim to Release. Aim sets `dir`, which the gun, the hero's pose,
 * the prediction and the shot share. Initialize must come before EnableAndStartAiming, as it
 * supplies the upgrades and checks the shell.
 */
#include "gameplay/player/shooter.h"

#include "backend/data/tuning_configs.h"
#include "backend/economy/upgrade_handler.h"
#include "core/device/native_plugin.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/events/game_events.h"
#include "core/services/service_locator.h"
#include "core/timing/utility_routine_builder.h"
#include "engine/base/log.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/pointer_router.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "gameplay/enemies/ragdoll_gun.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/player/ballistics.h"
#include "gameplay/player/dot_line_renderer.h"
#include "gameplay/player/player.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {
namespace {

using enum OnLevelShotFired::AimingMethod;

constexpr float kRestSpeed = 0.1f;
constexpr float kShotDelay = 0.065f;
constexpr float kLongestFlight = 5; // seconds
constexpr int kDotsPerAccuracy = 8;
constexpr float kHeadroom = 3; // that the camera keeps above the path

bool IsOverInterface(Vec2 pointer) {
  const SceneObject* under = Canvases::HitTest(pointer);
  return under && under->Layer() == Layers::Index("UI");
}

bool StageTakesShots() {
  return FWGame::current() && FWGame::current()->Running && FWGame::current()->ammo > 0;
}

} // namespace

REGISTER_TYPE(Shooter);

void FlipGun(SceneObject& gun, bool pointsRight, Vec3 leftPosition) {
  gun.SetLocalRotation(pointsRight ? Euler(180, 270, 0) : Euler(0, 90, 0));
  // The right-hand pose mirrors x and y and keeps the depth, so (0.1, 0.2, -0.25) becomes (-0.1,
  // -0.2, -0.25).
  gun.SetLocalPosition(pointsRight ? leftPosition * Vec3(-1, -1, 1) : leftPosition);
}

void Shooter::OnCreate() {
  _lineRenderer = GetComponent<DotLineRenderer>();
  _shootParticles = GetComponentInChildren<ParticleSystem>();
  player = GetComponentInParent<Player>();
  prb = GetComponentInParent<Rigidbody2D>();
}

void Shooter::OnStart() { startPos = Object().LocalPosition(); }

void Shooter::Initialize(std::string weaponID, UpgradeHandler* upgradeHandler, bool faceLeft) {
  _weaponID = std::move(weaponID);
  _upgradeHandler = upgradeHandler;
  _faceLeft = faceLeft;
  // Read once, so a later upgrade lengthens the path only after the next Initialize.
  _accuracy = _upgradeHandler->GetWeaponAccuracy(_weaponID);
  // Without its body a shell can be neither aimed nor fired, and without its blast it can't hit: the weapon
  // then stays idle.
  shellIsWhole =
      _projectile && _projectile->GetComponent<Projectile>() && _projectile->GetComponent<Rigidbody2D>();
  if (!shellIsWhole) Log::Error("[Shooter] The shell of {} needs a Projectile and a Rigidbody2D", _weaponID);
}

void Shooter::EnableAndStartAiming() {
  _isEnabled = true;
  Bus().Send(OnShooterStartAiming{this});
}

void Shooter::Disable() {
  _isEnabled = _aimBegun = false;
  DisableTrajectory();
}

void Shooter::SetTrajectory(int maxDots, Color crossHairColor) {
  // This limits the points of the path, not the dots drawn on it: 10 with an accuracy of 2 lets 26
  // points through.
  _lineRenderer->MaxDots = maxDots + _accuracy * kDotsPerAccuracy;
  _lineRenderer->CrossHairColor = crossHairColor;
}

void Shooter::SetDir(Vec2 direction) { FlipGun(Object(), direction.x > 0, {0, 0, GUNVISUALOFFSET}); }

void Shooter::ThrowGun() {
  MeshRenderer* model = GetComponent<MeshRenderer>();
  RagdollGun* gun = GetComponent<RagdollGun>();
  if (!model || !gun)
    return Log::Error("[Shooter] {} needs a MeshRenderer and a RagdollGun to be thrown", _weaponID);
  gun->CreateAndThrowRagdollGun(*Object().Parent(), model->SharedMesh(), model->material);
  // Hidden after its mesh and material have been handed over. Only the renderer goes off; the
  // weapon's object stays active.
  model->SetEnabled(false);
}

void Shooter::EnableTrajectory() { _lineRenderer->SetEnabled(true); }

void Shooter::DisableTrajectory() {
  _lineRenderer->SetEnabled(false);
  // The height asked for by UpdateBallisticsPath is withdrawn together with the dots.
  if (FWGame::current()) FWGame::current()->arcMax.reset();
}

bool Shooter::CanAim() const {
  return _isEnabled && !HeroIsMoving() && StageTakesShots() && !FWGame::current()->paused;
}

bool Shooter::HeroIsMoving() const { return glm::length(prb->Velocity()) > kRestSpeed; }

Vec2 Shooter::HeroPoint() const {
  return Ref(Camera::Main())->WorldToScreenPoint(player->Object().Position());
}

void Shooter::OnFrame() {
  if (!_isEnabled || !shellIsWhole) return;
  // An aim whose release went unread must not come back to life with the next press.
  if (Input::Pointer().pressed) _aimBegun = false;
  if (HeroIsMoving()) return DisableTrajectory();
  // Undoes any shift left by an earlier pose. During an aim, SetDir places the weapon again later
  // in the same frame.
  Object().SetLocalPosition(startPos);
  if (!StageTakesShots()) return;
  // The path is hidden but `_aimBegun` stays set, so a finger held throughout the pause goes on
  // aiming afterwards.
  if (FWGame::current()->paused) return DisableTrajectory();
  HandlePointer();
}

void Shooter::HandlePointer() {
  const Input::Touch& pointer = Input::Pointer();
  if (pointer.pressed) {
    // A press must outlast the delay to become an aim, so a quick tap fires nothing.
    timeEnd = Time::Now() + RequireService<TimeConfig>().aimTapDelay;
  } else if (pointer.held) {
    if (!_aimBegun && Time::Now() > timeEnd) BeginAim(pointer.position);
    // Tested again because BeginAim may refuse. A refused press is tried anew on each held frame.
    if (_aimBegun) Aim(pointer.position);
  } else {
    if (pointer.released && _aimBegun) Release(pointer.position);
    DisableTrajectory();
  }
}

void Shooter::BeginAim(Vec2 pointer) {
  if (PointerRouter::PressBeganOnInterface() || IsOverInterface(pointer)) return;
  aiming = false;
  _aimBegun = true;
  HapticImpact(HapticImpactFeedback::Light);
  const float side = pointer.x - HeroPoint().x;
  // Behind means to the right of a hero who faces left, and to the left of one who faces right.
  // The choice holds for the whole aim, so crossing the hero with the finger doesn't turn the shot
  // around.
  _aimingMethodUsed = (_faceLeft ? side > 0 : side < 0) ? Back : Front;
}

void Shooter::Aim(Vec2 pointer) {
  // An aim begun in front of the hero points at the finger; one begun behind is pulled back, like a sling.
  const Vec2 drag = pointer - HeroPoint();
  // Going through the angle drops the length of the drag, so pulling further doesn't make the shot
  // stronger. A drag of (-100, 0) begun behind the hero aims along (1, 0).
  dir = DirectionOf(AngleOf(_aimingMethodUsed == Back ? -drag : drag));
  // Red marks the same radius within which Release cancels.
  _lineRenderer->DotColor = glm::length(drag) < kCancelRadius ? Color::Red() : Color::White();
  // The gun has to be turned before the path is worked out, because PointAhead starts from its
  // position and its up axis.
  SetDir(dir);
  player->DirectionPose(dir);
  pathLength = CalculatePathLength();
  // With the muzzle in the ground there is no path, and the last one would lie about the shot.
  pathLength > 1 ? UpdateBallisticsPath(pathLength) : DisableTrajectory();
}

void Shooter::Release(Vec2 pointer) {
  _aimBegun = false;
  // If no path has been shown since the aim began, the release neither fires nor reports a cancel.
  if (!aiming) return;
  if (glm::distance(pointer, HeroPoint()) < kCancelRadius)
    return Bus().SendEnum(FerrowinEvents::ON_SHOT_CANCELLED);

  UtilityRoutineBuilder::Duration(this, kShotDelay).AddOnComplete([this] { ShootProjectile(); }).Run();
  // Ammo is taken at the release and not with the delayed shell, so a cancelled shot costs nothing
  // and the next check already sees the new count.
  FWGame::current()->UseAmmo();
  if (!_projectile->GetComponent<Projectile>()->noSound) PlaySound("shoot", 1);
  HapticImpact(HapticImpactFeedback::Light);
  Bus().Send(OnLevelShotFired{_aimingMethodUsed});
}

void Shooter::ShootProjectile() {
  const Vec3 muzzle = PointAhead(1.15f, 1) + offset;
  const SceneObject& shell = Instantiate(_projectile, muzzle);
  shell.GetComponent<Projectile>()->InitAttributes(_upgradeHandler->GetWeaponAttributes(_weaponID));
  shell.GetComponent<Rigidbody2D>()->AddImpulse(dir * strength);
  if (!_shootParticles) return;
  _shootParticles->Object().SetPosition(muzzle);
  _shootParticles->Object().LookAt(muzzle + Vec3(dir, 0));
  _shootParticles->Play();
}

// The weapon is upside down while it points right, so its up axis is negated then.
Vec3 Shooter::PointAhead(float reach, float lift) const {
  return Object().Position() + Vec3(dir * reach, 0) +
         Object().Up() * (dir.x > 0 ? -lift : lift) * MODEL_LENGTH;
}

int Shooter::CalculatePathLength() {
  const Rigidbody2D& shell = *_projectile->GetComponent<Rigidbody2D>();
  // An impulse divided by the mass is the launch speed, so this matches the push in
  // ShootProjectile: 13 on a mass of 2 gives 6.5. Sampling at the physics step keeps the points
  // close to where the shell will be.
  return Ballistics::GetBallisticPath(ballistics, PointAhead(1.25f, 1.5f), {dir, 0}, strength / shell.Mass(),
                                      {Physics::Gravity() * shell.GravityScale(), 0}, Time::FixedStep(),
                                      kLongestFlight);
}

void Shooter::UpdateBallisticsPath(int pathLen) {
  aiming = true;
  Vec3 top = ballistics.front();
  // Bounded by `pathLen` and not by the size of the list, which may still hold points of a longer,
  // earlier path at its end.
  for (int i = 0; i < pathLen; ++i) {
    // The depth runs from the gun's layer towards 0: of ten points, the first lies at -0.25 and
    // the last at -0.025.
    ballistics[i].z = Lerp(GUNVISUALOFFSET, 0, float(i) / float(pathLen));
    if (ballistics[i].y >= top.y) top = ballistics[i];
  }
  _lineRenderer->SetPositions(Path());
  EnableTrajectory();
  FWGame::current()->arcMax = top + Vec3(0, kHeadroom, 0);
}

} // namespace Ferrowin
