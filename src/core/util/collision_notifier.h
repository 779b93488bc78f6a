#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/layers.h"

namespace Ferrowin {

/// Passes its object's collisions with chosen layers on to listeners.
class CollisionNotifier : public Component, public ContactListener {
 public:
  Event<const Collision2D&> CollisionEnter2D;

 private:
  void OnCollisionEnter(const Collision2D& collision) override;

  LayerMask layerMask;
  AUTHORED(CollisionNotifier, layerMask)
};

} // namespace Ferrowin
