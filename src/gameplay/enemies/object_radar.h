#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/layers.h"

namespace Ferrowin {

/// A trigger zone that reports what comes near.
class ObjectRadar : public Component, public ContactListener {
 public:
  Event<Collider2D&> OnObjectNearby;

 private:
  void OnTriggerEnter(Collider2D& other) override;

  LayerMask mask;
  AUTHORED(ObjectRadar, mask)
};

} // namespace Ferrowin
