/*
 * Filters contacts for an object: a collision whose object lies on a layer in the mask raises the
 * event, others are dropped.
 */
#include "core/util/collision_notifier.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(CollisionNotifier);

void CollisionNotifier::OnCollisionEnter(const Collision2D& collision) {
  if (layerMask.Contains(collision.Object().Layer())) CollisionEnter2D(collision);
}

} // namespace Ferrowin
