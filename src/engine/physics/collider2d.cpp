/*
 * Turns colliders into Box2D fixtures and keeps them in step with their objects. Setters only mark
 * a change; `FollowObject` later compares layer, transform and body with what it last saw and,
 * where needed, has `Build` make the fixtures anew. Shapes are given in the collider's space,
 * taken through `frame` to the body's, and end in `AddFixture`, which also sums `unitMass`.
 * Without a body they hang on the world's ground.
 */
#include "engine/physics/collider2d.h"

#include "engine/physics/convex_parts.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(PhysicsMaterial2D);
REGISTER_TYPE(BoxCollider2D);
REGISTER_TYPE(CircleCollider2D);
REGISTER_TYPE(CapsuleCollider2D);
REGISTER_TYPE(PolygonCollider2D);
REGISTER_TYPE(EdgeCollider2D);

// A disabled body is passed over, so the collider goes to the next enabled one further up.
Rigidbody2D* Collider2D::Body() const {
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    Rigidbody2D* body = object->GetComponent<Rigidbody2D>();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

void Collider2D::Change() {
  changed = true;
  PhysicsWorld::Get().MarkChanged();
}

void Collider2D::OnEnable() {
  PhysicsWorld::Get().Add(*this);
  Change();
}

void Collider2D::OnDisable() {
  // Where the body is on its way out too, dropping it whole is far cheaper than fixture by fixture.
  if (attachedTo && !attachedTo->Object().IsActive()) attachedTo->Leave();
  Detach();
  PhysicsWorld::Get().Remove(*this);
}

bool Collider2D::Frame::IsNear(const Frame& other) const {
  return glm::distance(x, other.x) + glm::distance(y, other.y) + glm::distance(origin, other.origin) < 1e-3f;
}

Collider2D::Frame Collider2D::FrameIn(const Rigidbody2D* owner) const {
  const Mat4& matrix = Object().WorldMatrix();
  Frame world{matrix[0], matrix[1], Object().ToWorld({offset, 0})};
  if (!owner) return world;
  // A body that is carried by its parent lags a step behind its object, so the object's pose is the measure.
  const Rigidbody2D::Pose pose = owner->ObjectPose();
  const float back = -Degrees(pose.angle);
  // Takes out the body's position and rotation but leaves the scale in. For a body at (3, 0)
  // turned by 90 degrees, an origin at (3, 2) becomes (2, 0).
  return {Rotated(world.x, back), Rotated(world.y, back), Rotated(world.origin - pose.position, back)};
}

void Collider2D::FollowObject() {
  if (std::exchange(seenLayer, Object().Layer()) != Object().Layer()) changed = true;
  const bool moved = std::exchange(seenVersion, Object().TransformVersion()) != Object().TransformVersion();
  if (!changed && !moved) return;

  Rigidbody2D* owner = Body();
  // In the midst of a tree's activation or deactivation, the body's own hook may not have run yet.
  if (owner && !owner->body) return;
  const Frame wanted = FrameIn(owner);
  // A collider that moves along with its body keeps its fixtures. `frame` dates from the last
  // build, so slow drift adds up until it counts.
  if (!changed && owner == attachedTo && wanted.IsNear(frame)) return;

  // `Detach` sets `changed` and clears `attachedTo`, so both are assigned after it; `attachedTo`
  // and `frame` must be in place for `Build`.
  Detach();
  changed = false;
  frame = wanted;
  attachedTo = owner;
  Build();
  if (!owner) return;
  owner->colliders.push_back(this);
  owner->changed = true;
}

void Collider2D::Detach() {
  // Box2D finds the newest fixture first.
  for (auto fixture = fixtures.rbegin(); fixture != fixtures.rend(); ++fixture) {
    (*fixture)->GetBody()->DestroyFixture(*fixture);
  }
  if (attachedTo) {
    std::erase(attachedTo->colliders, this);
    attachedTo->Change();
  }
  ForgetFixtures();
}

// Destroys nothing itself: the fixtures must already be gone, or their pointers would be lost.
void Collider2D::ForgetFixtures() {
  fixtures.clear();
  attachedTo = nullptr;
  unitMass = {};
  Change();
}

void Collider2D::AddFixture(const b2Shape& shape, float massShare) {
  static const PhysicsMaterial2D plain;
  // The density stays 0, or Box2D would add up the body's mass again for every fixture.
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.isSensor = isTrigger;
  definition.friction = material ? material->friction : plain.friction;
  definition.restitution = material ? material->bounciness : plain.bounciness;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixtures.push_back(
      (attachedTo ? attachedTo->body : PhysicsWorld::Get().Ground())->CreateFixture(&definition));

  // At density 1 the mass is the area. Box2D gives `I` about the body's origin, not the shape's
  // centre, so parts simply add up: a 2 by 1 box centred on (3, 0) adds mass 2 and moment (6, 0).
  b2MassData data;
  shape.ComputeMass(&data, 1);
  unitMass.Add({data.mass, data.mass * FromBox(data.center), data.I}, massShare);
}

void Collider2D::AddRegion(std::vector<Contour> contours) {
  for (Contour& contour : contours) std::ranges::transform(contour, contour.begin(), frame);
  for (const b2PolygonShape& part : ConvexParts(contours)) AddFixture(part, 1);
}

void Collider2D::AddCircle(Vec2 center, float radius, float massShare) {
  b2CircleShape circle;
  circle.m_p = ToBox(frame(center));
  circle.m_radius = radius * std::max(glm::length(frame.x), glm::length(frame.y));
  if (circle.m_radius > b2_linearSlop) AddFixture(circle, massShare);
}

void Collider2D::AddEdge(Vec2 from, Vec2 to) {
  if (glm::distance(frame(from), frame(to)) <= b2_linearSlop) return;
  b2EdgeShape edge;
  edge.SetTwoSided(ToBox(frame(from)), ToBox(frame(to)));
  AddFixture(edge, 0);
}

void BoxCollider2D::Build() { AddRegion({Polygon::Box({}, size).outline}); }

void CircleCollider2D::Build() { AddCircle({}, radius); }

// A size of 0.5 by 1 gives a shaft of (0, 0.5): a 0.5 square, with circles of radius 0.25 at (0,
// 0.25) and (0, -0.25). Half of each circle lies inside the square, so each counts half and the
// overlap is not weighed twice.
void CapsuleCollider2D::Build() {
  const float width = std::min(size.x, size.y);
  const Vec2 shaft = size - width;
  AddRegion({Polygon::Box({}, size.x > size.y ? Vec2(shaft.x, width) : Vec2(width, shaft.y)).outline});
  AddCircle(shaft / 2.f, width / 2, 0.5f);
  AddCircle(-shaft / 2.f, width / 2, 0.5f);
}

void PolygonCollider2D::Build() { AddRegion(paths); }

void EdgeCollider2D::Build() {
  // Fewer than two points make no fixture, and the last point is not joined to the first.
  for (size_t i = 1; i < points.size(); ++i) AddEdge(points[i - 1], points[i]);
}

} // namespace Engine
