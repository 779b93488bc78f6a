/*
 * Fires a beam a moment after launch. Init starts the Fire routine, which waits, cuts the strip
 * with Slice and a frame later lets Push strike what lies ahead. Both aim by lastVelocity, which
 * Projectile notes in its frame update, so a frame has to pass before the cut.
 */
#include "core/device/sound_manager.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/slicing/slicer.h"
#include "gameplay/characters/character.h"
#include "gameplay/elements/rope_cutter.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/weapons/layer_mask_utils.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Cuts a strip out of the terrain along its line of flight, and hits every enemy and item on that line.
/// The faster it is launched, the wider the strip.
class Projectile_laser : public Projectile {
  static constexpr float kChargeSeconds = 0.05f;
  static constexpr float kLingerSeconds = 0.2f;
  static constexpr float kBeamSeconds = 1;
  static constexpr float kImpulse = 5;

  void Init() override {
    PlaySound("laser", 1);
    StartRoutine(Fire());
    // The linger keeps the shell alive past the charge, so that Fire can still get from Slice to
    // Push.
    Destroy(Object(), kChargeSeconds + kLingerSeconds);
  }

  Routine Fire() {
    co_await Seconds(kChargeSeconds);
    rigidBody->SetKinematic(true);
    Slice();
    co_await NextFrame();
    Push();
  }

  void Slice() const {
    // At speed 10 each side lies 1 from the middle, so the strip is 2 wide and 500 long.
    const Vec2 side = 0.1f * Rotated(lastVelocity, 270), ahead = 50.f * lastVelocity;
    // The cut begins 1.5 behind the shell, whatever the speed.
    const Vec2 start = rigidBody->Position() - 1.5f * Normalized(lastVelocity);
    Slicer::CutPolygon({-side, side, side + ahead, -side + ahead}, start, FWGame::defaultSliceLayer);
    if (beam) Destroy(Instantiate(beam, Object().Position(), LookRotation({lastVelocity, 0})), kBeamSeconds);
  }

  void Push() const {
    std::array<CastHit, 128> hits;
    const LayerMask targets = LayerMaskUtils::ProjectileTargetMask();
    for (const CastHit& target :
         Physics::CircleCast(rigidBody->Position(), 0.4f, lastVelocity, 50, hits, targets)) {
      const SceneObject& object = target.collider->Object();
      // The cast takes in enemies and level items only, so the other branch means a level item.
      if (LayerMaskUtils::ContainsLayer(LayerMaskUtils::EnemyTargetMask(), object.Layer())) {
        HitEnemy(object);
      } else if (Rigidbody2D* body = target.collider->Body()) {
        body->AddImpulse(Normalized(lastVelocity) * kImpulse);
        if (auto* rope = body->GetComponent<RopeCutter>()) rope->Cut();
      }
    }
  }

  void HitEnemy(const SceneObject& object) const {
    auto* character = object.GetComponentInParent<Character>();
    // A collider on the enemy layer with no character on it or above it is logged and left alone.
    if (!character) return Log::Info("Didnt work{}", object.name);
    character->Damage();
    if (auto* body = character->GetComponent<Rigidbody2D>())
      body->AddImpulse(Normalized(lastVelocity) * kImpulse);
  }

  Template beam; // an effect that reaches along its +z
  AUTHORED(Projectile_laser, beam)
};

REGISTER_TYPE(Projectile_laser);

} // namespace Ferrowin
