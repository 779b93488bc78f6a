/*
 * Waits disabled until its rope is cut, then climbs each frame until it passes its height or its
 * own cutter reports a hit. Both ways end in Pop, which destroys the balloon, pays out and shows
 * the particles.
 */
#include "gameplay/elements/balloon.h"

#include "core/device/native_plugin.h"
#include "core/device/sound_manager.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"

namespace Ferrowin {

REGISTER_TYPE(Balloon);

void Balloon::OnCreate() {
  SetEnabled(false);
  hangingRope->OnRopeCut.Add(this, &Balloon::OnRopeCut);
  balloonRopeCutter->OnRopeCut.Add(this, &Balloon::OnBallonHit);
  if (!explosionParticles) return;
  particlesOffset = explosionParticles->LocalPosition();
  // Detached so that the particles are not destroyed along with the balloon; Pop then has to place
  // them itself.
  explosionParticles->SetParent(nullptr);
}

void Balloon::OnFrame() {
  const Vec3 position = Object().Position();
  if (position.y > heightToReach) return Pop();
  Object().SetPosition(position + Vec3(0, upwardsSpeed * Time::Delta(), 0));
}

void Balloon::Pop() {
  // Its ropes also report a cut as they are destroyed with it, or with the stage.
  if (IsDoomed()) return;
  Destroy(Object());
  HapticImpact(HapticImpactFeedback::Light);
  PlaySound("pop", 1);
  if (FWGame::current()) FWGame::current()->AddItemMoney(*this);
  if (!explosionParticles) return;
  explosionParticles->SetPosition(Object().Position() + particlesOffset);
  explosionParticles->SetActive(true);
}

} // namespace Ferrowin
