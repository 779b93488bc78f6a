#pragma once

#include <deque>
#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"

namespace Ferrowin {

/// One end of a portal.
class PortalTrigger : public Component, public ContactListener {
 public:
  /// With the end, the body that has entered it, and that body's offset from it.
  using PortalTriggerDelegate = Event<PortalTrigger&, Rigidbody2D&, Vec2>;

  void FlashPortal() const;

  PortalTriggerDelegate OnPortalTriggerEvent;

 private:
  void OnTriggerEnter(Collider2D& other) override;
};

/// Sends bodies from either of its ends to the other, one after another and each only once.
/// A body leaves with its velocity turned by the exit's rotation.
class Portal : public Component {
 public:
  void EnqueueObject(PortalTrigger& reciever, Rigidbody2D& body, Vec2 offset);

 private:
  struct PassingObject {
    Ref<PortalTrigger> reciever;
    Ref<Rigidbody2D> rigidBody;
    Vec2 offset;
    Vec2 velocity;
  };

  void OnCreate() override;

  void OnEntered(PortalTrigger& sender, Rigidbody2D& body, Vec2 offset);
  Routine Send();

  Ref<PortalTrigger> portal1, portal2;
  AUTHORED(Portal, portal1, portal2)

  std::vector<Ref<SceneObject>> sentObjects;
  std::deque<PassingObject> objects;
  RoutineHandle sending;
};

} // namespace Ferrowin
