/*
 * Passes bodies between two triggers through a queue. Each trigger reports a body to the portal,
 * which switches it off and stores its offset and velocity; a single routine then places the
 * bodies at their exits and switches them on again, in order of arrival.
 */
#include "gameplay/elements/portal.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "gameplay/elements/flash_color.h"

namespace Ferrowin {
namespace {

constexpr float kPassageSeconds = 0.1f;

} // namespace

REGISTER_TYPE(PortalTrigger);
REGISTER_TYPE(Portal);

void PortalTrigger::FlashPortal() const {
  if (auto* portalColors = GetComponent<FlashColor>()) portalColors->FlashColors();
}

void PortalTrigger::OnTriggerEnter(Collider2D& other) {
  if (Rigidbody2D* body = other.Body())
    OnPortalTriggerEvent(*this, *body, body->Position() - Object().Position2D());
}

void Portal::OnCreate() {
  portal1->OnPortalTriggerEvent.Add(this, &Portal::OnEntered);
  portal2->OnPortalTriggerEvent.Add(this, &Portal::OnEntered);
}

void Portal::OnEntered(PortalTrigger& sender, Rigidbody2D& body, Vec2 offset) {
  // A body reappears inside the exit's trigger, which may report it in turn; without this check it
  // would be sent straight back.
  if (std::ranges::count(sentObjects, Ref(body.Object()))) return;
  EnqueueObject(portal1 == &sender ? *portal2 : *portal1, body, offset);
  sender.FlashPortal();
}

void Portal::EnqueueObject(PortalTrigger& reciever, Rigidbody2D& body, Vec2 offset) {
  Log::Info("{}", body.Object().name);
  sentObjects.emplace_back(body.Object());
  objects.push_back({reciever, body, offset, body.Velocity()});
  body.Object().SetActive(false);
  // One routine serves the whole queue, so three bodies that enter together leave about 0.1, 0.2
  // and 0.3 seconds later.
  if (!sending.IsRunning()) sending = StartRoutine(Send());
}

// A fuse may end a body at any time while it waits.
Routine Portal::Send() {
  for (; !objects.empty(); objects.pop_front()) {
    const PassingObject passing = objects.front();
    if (!passing.rigidBody) continue;
    const SceneObject& exit = passing.reciever->Object();
    passing.reciever->FlashPortal();
    passing.rigidBody->Object().SetPosition(exit.Position() + Vec3(passing.offset, 0));
    // An exit turned 90 degrees about z sends a velocity of (3, 0) out as (0, 3). The offset is
    // not turned.
    const Vec2 velocity = exit.Rotation() * Vec3(passing.velocity, 0);

    co_await Seconds(kPassageSeconds);
    if (!passing.rigidBody) continue;
    passing.rigidBody->Object().SetActive(true);
    passing.rigidBody->SetVelocity(velocity);
    passing.rigidBody->SetAngularDrag(0.1f);
  }
}

} // namespace Ferrowin
