/*
 * Reports a collider that enters the trigger only if its object's layer is in `mask`.
 */
#include "gameplay/enemies/object_radar.h"

#include "engine/scene/registry.h"
#include "gameplay/weapons/layer_mask_utils.h"

namespace Ferrowin {

REGISTER_TYPE(ObjectRadar);

void ObjectRadar::OnTriggerEnter(Collider2D& other) {
  if (LayerMaskUtils::ContainsLayer(mask, other.Object().Layer())) OnObjectNearby(other);
}

} // namespace Ferrowin
