#include "gameplay/elements/barrel.h"

#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/weapons/explosion.h"

namespace Ferrowin {
namespace {

constexpr float kArmingSeconds = 1;
constexpr float kFuseSeconds = 0.25f;
constexpr float kJumpImpulse = 12;

} // namespace

REGISTER_TYPE(Barrel);

// Both waits are delayed calls rather than routines, which would end as the barrel is switched off inside a
// portal.
void Barrel::OnStart() {
  CallLater(kArmingSeconds, [this] {
    impacts.EndGrace();
    if (const Vec3 scale = Object().LocalScale(); scale.z == 0) Object().SetLocalScale({scale.x, scale.y, 1});
  });
}

void Barrel::OnCollisionEnter(const Collision2D& collision) {
  if (impacts.IsFatal(*this, collision)) Damage();
}

void Barrel::Damage() {
  if (!std::exchange(alive, false)) return;
  GetComponent<Rigidbody2D>()->AddImpulse({0, kJumpImpulse});
  CallLater(kFuseSeconds, [this] { GoOff(); });
}

void Barrel::GoOff() {
  if (!Object().Root().IsActive()) return; // its stage has been put away
  Explosion::HeavyBlast(Object().Position(), range, _explosion);
  FWGame::current()->AddItemMoney(*this);
  Destroy(Object());
}

} // namespace Ferrowin
