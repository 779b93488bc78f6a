/*
 * Switches off the rope's joint, colliders and sprites before it raises the event, so that
 * listeners find the rope already parted. Empty references are skipped.
 */
#include "gameplay/elements/rope_cutter.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(RopeCutter);

void RopeCutter::OnTriggerEnter(Collider2D& other) {
  if (destructiveLayers.Contains(other.Object().Layer())) Cut();
}

void RopeCutter::Cut() {
  const auto disable = [](const auto& part) {
    if (part) part->SetEnabled(false);
  };
  disable(joint);
  std::ranges::for_each(collidersToDisable, disable);
  std::ranges::for_each(spritesToDisable, disable);
  OnRopeCut();
}

} // namespace Ferrowin
