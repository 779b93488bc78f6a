/*
 * Cuts round holes, pushes and damages what is near, and plays the effect, bang and jolt. Both
 * blasts cut before they explode; the heavy one lets Explode run a frame later through
 * AfterFrames, while the light one calls it directly. Show runs at once in either case, so a heavy
 * blast is seen and heard before it pushes anything.
 */
#include "gameplay/weapons/explosion.h"

#include <algorithm>
#include <array>

#include "core/device/native_plugin.h"
#include "core/device/sound_manager.h"
#include "core/timing/utility_routine_builder.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/slicing/slicer.h"
#include "gameplay/characters/damageable.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/weapons/layer_mask_utils.h"

namespace Ferrowin {
namespace {

constexpr size_t kMostHits = 64;
constexpr float kImpulsePerRange = 1.2f;
constexpr float kEffectSeconds = 3;

void Show(Vec3 position, float range, const Template& effect, float volume, HapticImpactFeedback jolt) {
  if (effect) {
    SceneObject& shown = Instantiate(effect, position);
    shown.SetLocalScale(shown.LocalScale() * range);
    Destroy(shown, kEffectSeconds);
  }
  PlaySound("boom", volume);
  HapticImpact(jolt);
}

} // namespace

void Explosion::Explode(Vec3 position, float range) {
  std::array<CastHit, kMostHits> results;
  std::array<IDamageable*, kMostHits> hitChars;
  // Marks the end of the victims found so far. Entries past it are uninitialised, so the search
  // stops there. The array cannot overflow, since each of at most kMostHits hits adds one victim
  // or none.
  auto damaged = hitChars.begin();
  const Vec2 center = position;
  for (const CastHit& hit :
       Physics::CircleCast(center, range, {0, 1}, 0, results, LayerMaskUtils::ExcludeRadarMask())) {
    Rigidbody2D* body = hit.collider ? hit.collider->Body() : nullptr;
    if (!body) continue;
    // Range sets the strength and distance does not: at range 2 it is 2 * 1.2 = 2.4, near or far.
    body->AddImpulse(Normalized(hit.point - center) * range * kImpulsePerRange);
    IDamageable* victim = body->GetComponentInParent<IDamageable>();
    if (!victim || std::find(hitChars.begin(), damaged, victim) != damaged) continue;
    *damaged++ = victim;
    victim->Damage();
  }
}

void Explosion::HeavyBlast(Vec3 position, float range, const Template& effect, std::optional<Vec2> cutAt) {
  Slicer::CutCircle(cutAt.value_or(position), range, FWGame::defaultSliceLayer);
  // The blast waits a frame so that it pushes the pieces the cut has just made.
  AfterFrames(1, [=] { Explode(position, range); });
  Show(position, range, effect, 1, HapticImpactFeedback::Heavy);
}

void Explosion::LightBlast(Vec3 position, float range, const Template& effect) {
  Slicer::CutCircle(position, range, FWGame::defaultSliceLayer);
  Explode(position, range);
  Show(position, range, effect, 0.3f, HapticImpactFeedback::Light);
}

void Explosion::AfterFrames(int frames, std::function<void()> followUp) {
  // With no current stage the follow-up is dropped, not run at once.
  if (FWGame::current())
    UtilityRoutineBuilder::Frames(FWGame::current(), frames).AddOnComplete(std::move(followUp)).Run();
}

} // namespace Ferrowin
