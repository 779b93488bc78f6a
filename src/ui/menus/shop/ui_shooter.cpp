#include "ui/menus/shop/ui_shooter.h"

#include "core/device/native_plugin.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

constexpr float kViewMargin = 0.2f; // of the view's size, for the shell's tail

} // namespace

REGISTER_TYPE(UIShooter, ShootProjectile);
REGISTER_TYPE(UIProjectiles);

void UIShooter::ShootProjectile() {
  shootParticles->Play();
  const Vec3 way = -Object().Forward();
  Instantiate(*_projectile, Object().Position() + way, LookRotation(way)).SetActive(true);
  Vibrate();
}

void UIShooter::Vibrate() { HapticImpact(HapticImpactFeedback::Light); }

void UIProjectiles::OnFrame() {
  // Minus its own x, which `Right()` has already turned into the world's.
  Object().SetPosition(Object().Position() - Object().Right() * Time::RealDelta() * speed);
  const Vec2 place = Vec2(view->WorldToScreenPoint(Object().Position())) / Vec2(view->PixelSize());
  if (!Rect{Vec2(-kViewMargin), Vec2(1 + kViewMargin)}.Contains(place)) Destroy(Object());
}

} // namespace Ferrowin
