#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/joint2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"

namespace Ferrowin {

/// A rope that parts when a weapon touches it.
class RopeCutter : public Component, public ContactListener {
 public:
  void Cut();

  /// May be raised more than once, and is raised again when the rope is destroyed.
  Event<> OnRopeCut;

 private:
  void OnTriggerEnter(Collider2D& other) override;
  void OnDestroy() override { OnRopeCut(); }

  std::vector<Ref<Collider2D>> collidersToDisable;
  LayerMask destructiveLayers;
  Ref<HingeJoint2D> joint; // optional
  std::vector<Ref<SpriteRenderer>> spritesToDisable;
  AUTHORED(RopeCutter, collidersToDisable, destructiveLayers, joint, spritesToDisable)
};

} // namespace Ferrowin
