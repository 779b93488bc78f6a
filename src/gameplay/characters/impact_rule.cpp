/*
 * Sifts a contact by layer, then by grace period, then by the other body's mass, and only then by
 * speed, so a contact turned away earlier makes no thud.
 */
#include "gameplay/characters/impact_rule.h"

#include "core/device/sound_manager.h"

namespace Ferrowin {
namespace {

constexpr float kGraceSeconds = 0.2f;
constexpr float kHarmlessMass = 0.5f;
constexpr float kSilentSpeed = 0.7f;
constexpr float kHarmlessSpeed = 1;

} // namespace

bool ImpactRule::IsFatal(Component& host, const Collision2D& collision) {
  if (collision.Object().Layer() == host.Object().Layer()) return false;
  if (!landed) {
    if (!landedCr) {
      landedCr =
          UtilityRoutineBuilder::Duration(host, kGraceSeconds).AddOnComplete([this] { EndGrace(); }).Run();
    }
    return false;
  }
  if (!collision.body || collision.body->Mass() <= kHarmlessMass) return false;

  float speed = 0;
  // The fastest contact point decides: points at 0.4 and 0.9 give 0.9, which sounds the thud but
  // does not kill.
  for (const ContactPoint2D& contact : collision.contacts)
    speed = std::max(speed, glm::length(contact.relativeVelocity));
  if (speed > kSilentSpeed) PlaySound("thud", 1);
  return speed > kHarmlessSpeed;
}

} // namespace Ferrowin
