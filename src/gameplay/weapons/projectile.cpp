#include "gameplay/weapons/projectile.h"

#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "gameplay/elements/trampoline.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/weapons/explosion.h"

namespace Ferrowin {
namespace {

constexpr float kLowestY = -20;

} // namespace

REGISTER_TYPE(Projectile);

void Projectile::InitAttributes(std::map<std::string, int> weaponAttributes) {
  attributes = std::move(weaponAttributes);
  SetAttributes();
}

void Projectile::SetForwardTo(Vec2 forward) {
  if (forward != Vec2()) headingTransform->SetRotation(LookRotation({forward, 0}));
}

void Projectile::OnStart() {
  headingTransform = Object().Children().at(0);
  stage = FWGame::current();
  stage->activeAmmo.emplace_back(Object());
  Init();
}

void Projectile::OnDestroy() {
  if (stage) std::erase(stage->activeAmmo, &Object());
}

void Projectile::OnFrame() {
  TrackFlight();
  SetForwardTo(lastVelocity);
}

void Projectile::TrackFlight() {
  lastVelocity = rigidBody->Velocity();
  // A shell that outlasted its stage would kill in the next one before deaths count there.
  const bool stageIsOver = !stage || !stage->Object().IsActive();
  if (stageIsOver || Object().Position().y < kLowestY) Destroy(Object());
}

void Projectile::OnCollisionEnter(const Collision2D& collision) {
  if (collision.Object().GetComponent<Trampoline>()) {
    OnTramplineHit(collision);
  } else {
    OnHit(collision);
  }
}

void Projectile::BlowUp() {
  if (std::exchange(hit, true)) return;
  Explosion::HeavyBlast(Object().Position(), range, _explosion);
  // Destruction waits for the frame's end, and in a slow frame the shell would fly on through more steps.
  Object().SetActive(false);
  Destroy(Object());
}

void Projectile::LightBlast() const { Explosion::LightBlast(Object().Position(), range, _explosion); }

Vec2 Projectile::ScatteredVelocity(Vec2 factors) const {
  const Vec2 turned = Rotated(lastVelocity, Random::Gameplay().Range(-45.f, 45.f));
  return turned * Random::Gameplay().Range(factors.x, factors.y);
}

} // namespace Ferrowin
