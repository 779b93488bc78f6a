/*
 * Turns joint components into Box2D joints and lets go of them again. An enabled component sits in
 * the physics world's list, and each full `Sync` calls `TakeHold`, which does nothing until both
 * bodies exist. It then works out the two bodies and their anchors in world space, the subclass's
 * `Build` fills in a definition, and `Create` makes the joint.
 */
#include "engine/physics/joint2d.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(HingeJoint2D);
REGISTER_TYPE(DistanceJoint2D);

void Joint2D::Connect(Ref<Rigidbody2D> other) {
  connectedBody = other;
  LetGo();
  PhysicsWorld::Get().MarkChanged();
}

void Joint2D::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint2D::OnDisable() {
  LetGo();
  PhysicsWorld::Get().Remove(*this);
}

void Joint2D::LetGo() {
  // Box2D reports only the joints that die along with a body, so one that is destroyed directly
  // must have its pointer cleared here.
  if (joint) joint->GetBodyB()->GetWorld()->DestroyJoint(std::exchange(joint, nullptr));
}

void Joint2D::TakeHold() {
  if (joint) return;
  // A reference whose body is gone still has an id, and must not pin this body to the world in its place.
  const bool toWorld = connectedBody.Id() == EntityId();
  b2Body* other = toWorld ? PhysicsWorld::Get().Anchor() : connectedBody ? connectedBody->body : nullptr;
  const Rigidbody2D* own = other ? GetComponent<Rigidbody2D>() : nullptr;
  // A joint cannot tie a body to itself. Whatever is missing now is looked for again at the next
  // full `Sync`.
  if (!own || !own->body || own->body == other) return;

  const Vec2 here = Object().ToWorld({anchor, 0});
  Vec2 there = connectedAnchor.value_or(here);
  if (connectedAnchor && !toWorld) there = connectedBody->Object().ToWorld({there, 0});
  Build({{other, own->body}, {there, here}});
}

void Joint2D::Create(b2JointDef& definition) {
  definition.collideConnected = collideConnected;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint = definition.bodyB->GetWorld()->CreateJoint(&definition);
  definition.bodyB->SetAwake(true);
}

void HingeJoint2D::Build(const Ends& ends) {
  b2RevoluteJointDef hinge;
  // `Initialize` takes the angle between the bodies as they stand as the zero for the limits. It
  // also puts both anchors at one point, so the connected body's is replaced afterwards.
  hinge.Initialize(ends.bodies[0], ends.bodies[1], ToBox(ends.anchors[1]));
  hinge.localAnchorA = ends.bodies[0]->GetLocalPoint(ToBox(ends.anchors[0]));
  if (limits) {
    hinge.enableLimit = true;
    hinge.lowerAngle = Radians(std::min(limits->x, limits->y));
    hinge.upperAngle = Radians(std::max(limits->x, limits->y));
  }
  Create(hinge);
}

void DistanceJoint2D::Build(const Ends& ends) {
  b2DistanceJointDef link;
  link.Initialize(ends.bodies[0], ends.bodies[1], ToBox(ends.anchors[0]), ToBox(ends.anchors[1]));
  // With a distance of 3, slack allows anything up to 3, and without it the anchors stay exactly 3
  // apart.
  link.length = link.maxLength = distance.value_or(link.length);
  link.minLength = slack ? 0 : link.length;
  Create(link);
}

} // namespace Engine
