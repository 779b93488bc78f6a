/*
 * Keeps a Box2D body and its object in agreement. Setters note a change, and `Sync` later runs
 * `FollowObject`, which takes over moves made to the object, and `ApplyChanges`, which passes on
 * settings and mass. Around each step `BeginStep` hands the stored velocities to Box2D, `EndStep`
 * reads back velocities and poses, and `MoveObject` writes the pose to the object. The last two
 * poses serve `Interpolate`, while `seen` and `seenVersion` tell the body's own writes from moves
 * made elsewhere.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr float kLightest = 1e-4f;
/// Smaller moves of the object are rounding, in units and in radians.
constexpr float kPoseTolerance = 1e-4f;

b2BodyType ToBox(BodyType type) {
  return type == BodyType::Dynamic     ? b2_dynamicBody
         : type == BodyType::Kinematic ? b2_kinematicBody
                                       : b2_staticBody;
}

// Multiplying from the left turns about the world's z axis, whatever tilt the rotation already
// has.
Quat Turned(Quat rotation, float radians) { return AngleAxis(Degrees(radians), {0, 0, 1}) * rotation; }

} // namespace

REGISTER_TYPE(Rigidbody2D);

void Rigidbody2D::SetType(BodyType value) {
  type = value;
  if (type == BodyType::Static) velocity = {}, spin = 0;
  Change();
}

float Rigidbody2D::Mass() const {
  if (!autoMass || !body) return mass;
  // `colliderMass` is worked out in `ApplyMass`, so pending changes must go in first. It can be 0,
  // when no solid collider has weight.
  PhysicsWorld::Get().Sync();
  return colliderMass;
}

void Rigidbody2D::SetMass(float value) { mass = value, Change(); }
void Rigidbody2D::SetAutoMass(bool value) { autoMass = value, Change(); }
void Rigidbody2D::SetGravityScale(float value) { gravityScale = value, Change(); }
void Rigidbody2D::SetDrag(float value) { drag = value, Change(); }
void Rigidbody2D::SetAngularDrag(float value) { angularDrag = value, Change(); }
void Rigidbody2D::SetConstraints(Freeze value) { freeze = value, Change(); }

Vec2 Rigidbody2D::CenterOfMass() const {
  if (!body) return Position();
  PhysicsWorld::Get().Sync();
  return FromBox(body->GetWorldCenter());
}

Vec2 Rigidbody2D::VelocityAt(Vec2 worldPoint) const {
  if (spin == 0) return velocity;
  const Vec2 arm = worldPoint - CenterOfMass();
  // The spin is in radians per second. A spin of 2 at a point 1 to the right of the centre adds
  // (0, 2).
  return velocity + spin * Vec2(-arm.y, arm.x);
}

void Rigidbody2D::SetVelocity(Vec2 value) {
  if (type != BodyType::Static) velocity = value;
}

void Rigidbody2D::SetAngularVelocity(float value) {
  if (type != BodyType::Static) spin = Radians(value);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  // This changes the stored velocity, which reaches Box2D in `BeginStep`. An impulse of 6 on a
  // mass of 2 adds 3.
  if (type == BodyType::Dynamic && Mass() > 0) velocity += impulse / Mass();
}

void Rigidbody2D::AddAngularImpulse(float impulse) {
  if (!body) return;
  PhysicsWorld::Get().Sync();
  // Box2D gives the inertia about the body's origin, so the centre's share comes off. With mass 2,
  // a centre 3 away and inertia 20, that leaves 20 - 2 * 9 = 2. It is 0 for a body that is not
  // dynamic.
  const float inertia = body->GetInertia() - body->GetMass() * body->GetLocalCenter().LengthSquared();
  if (inertia > 0 && !Freezes(Freeze::Rotation)) spin += impulse / inertia;
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (!body) return;
  // A pending change of type must go in first, because Box2D clears a body's forces when its type
  // changes.
  PhysicsWorld::Get().Sync();
  body->ApplyForceToCenter(ToBox(force), true);
}

void Rigidbody2D::OnEnable() {
  // Equal poses keep the first drawn frames from blending from somewhere else.
  previous = current = seen = ObjectPose();
  seenVersion = Object().TransformVersion();
  b2BodyDef definition;
  definition.type = ToBox(type);
  definition.position = ToBox(current.position);
  definition.angle = current.angle;
  definition.bullet = continuous;
  body = PhysicsWorld::Get().Add(*this, definition);
  for (Collider2D* collider : GetComponentsInChildren<Collider2D>()) collider->Change();
  Change();
}

void Rigidbody2D::OnDisable() {
  Leave();
  Object().ClearDrawPose();
}

void Rigidbody2D::Leave() {
  if (!body) return;
  // `Remove` destroys the body through the pointer, so that is cleared afterwards. The freeze
  // joint and the fixtures die with the body, and only the pointers to them remain to be dropped.
  PhysicsWorld::Get().Remove(*this);
  body = nullptr;
  freezeJoint = nullptr;
  for (Collider2D* collider : std::exchange(colliders, {})) collider->ForgetFixtures();
}

void Rigidbody2D::Change() {
  changed = true;
  PhysicsWorld::Get().MarkChanged();
}

Rigidbody2D::Pose Rigidbody2D::ObjectPose() const {
  // An object that is turned side-on has no x axis in the plane, so its y axis gives the angle.
  const Vec2 right = Object().Right(), up = Object().Up();
  // The x axis is used while more than half its length shows in the plane. Otherwise an up axis of
  // (0, 1) gives (1, 0), an angle of 0.
  const Vec2 axis = glm::dot(right, right) > 0.25f ? right : Vec2(up.y, -up.x);
  return {Position(), std::atan2(axis.y, axis.x)};
}

void Rigidbody2D::FollowObject() {
  if (std::exchange(seenVersion, Object().TransformVersion()) == Object().TransformVersion()) return;
  const Pose pose = ObjectPose();
  // The shortest way round: from 179 to -179 degrees is a turn of 2, not -358.
  const float turn = std::remainder(pose.angle - seen.angle, 2 * kPi);
  // `seen` is left as it was, so that slow moves add up until they pass the tolerance.
  if (glm::distance(pose.position, seen.position) < kPoseTolerance && std::abs(turn) < kPoseTolerance) return;

  // The body's angle is never wrapped, since hinge limits count whole turns.
  previous = current = {pose.position, current.angle + turn};
  seen = pose;
  body->SetTransform(ToBox(current.position), current.angle);
  body->SetAwake(true);
  // The joint still holds the old place, and `ApplyChanges`, which runs later in the same `Sync`,
  // must make it anew.
  if (freezeJoint) changed = true;
}

void Rigidbody2D::ApplyChanges() {
  if (!std::exchange(changed, false)) return;
  // Changing the type or the fixed rotation makes Box2D recompute the mass from the fixtures, so
  // `ApplyMass` has to follow. `ApplyFreeze` comes after that because it holds the body at its
  // centre of mass.
  body->SetType(ToBox(type));
  body->SetFixedRotation(Freezes(Freeze::Rotation));
  body->SetAngularDamping(angularDrag);
  ApplyMass();
  ApplyFreeze();
  body->SetAwake(true);
}

void Rigidbody2D::ApplyMass() {
  MassSum sum;
  for (const Collider2D* collider : colliders) {
    if (!collider->isTrigger) sum.Add(collider->unitMass, collider->density);
  }
  colliderMass = sum.mass;

  b2MassData data;
  data.mass = std::max(autoMass ? colliderMass : mass, kLightest);
  data.center = ToBox(sum.mass > 0 ? sum.moment / sum.mass : Vec2());
  // Box2D subtracts the centre's share from the inertia about the origin and aborts unless something is left,
  // which rounding can bring about for a crumb far from its origin.
  const float aboutOrigin = sum.mass > 0 ? sum.inertia / sum.mass : 1;
  // The colliders' inertia is scaled to the mass in use: with a summed mass of 4 and inertia of 8,
  // a set mass of 10 gives 20.
  data.I = data.mass * std::max(aboutOrigin, data.center.LengthSquared() * 1.0001f + 1e-4f);
  body->SetMassData(&data);
}

// Box2D can fix only a body's rotation, so a joint to the world holds it on a line or at a point.
void Rigidbody2D::ApplyFreeze() {
  b2World& world = *body->GetWorld();
  if (freezeJoint) world.DestroyJoint(std::exchange(freezeJoint, nullptr));
  if (type != BodyType::Dynamic) return;
  b2Body* anchor = PhysicsWorld::Get().Anchor();
  if (Freezes(Freeze::Position)) {
    b2RevoluteJointDef pin;
    pin.Initialize(anchor, body, body->GetWorldCenter());
    freezeJoint = world.CreateJoint(&pin);
  } else if (Freezes(Freeze::X) || Freezes(Freeze::Y)) {
    b2WheelJointDef rail;
    // A wheel joint leaves its axis free, so freezing x takes the vertical axis. Like the pin
    // above, it does not stop rotation, which is fixed separately.
    rail.Initialize(anchor, body, body->GetWorldCenter(), Freezes(Freeze::X) ? b2Vec2(0, 1) : b2Vec2(1, 0));
    freezeJoint = world.CreateJoint(&rail);
  }
}

void Rigidbody2D::BeginStep(float seconds) {
  if (Freezes(Freeze::X)) velocity.x = 0;
  if (Freezes(Freeze::Y)) velocity.y = 0;
  if (Freezes(Freeze::Rotation)) spin = 0;
  // A body on its way to a target must not be pulled off course, and one that takes its mass from
  // colliders but has none does not fall.
  const bool weightless = moveTarget || (autoMass && colliderMass == 0);
  body->SetGravityScale(weightless ? 0 : gravityScale);
  body->SetLinearDamping(moveTarget ? 0 : drag);

  // Setting a velocity wakes the body, so one that only the solver has changed is left alone.
  const Vec2 wanted = moveTarget ? (*moveTarget - current.position) / seconds : velocity;
  if (wanted != FromBox(body->GetLinearVelocity())) body->SetLinearVelocity(ToBox(wanted));
  if (spin != body->GetAngularVelocity()) body->SetAngularVelocity(spin);
}

void Rigidbody2D::EndStep() {
  previous = std::exchange(current, {FromBox(body->GetPosition()), body->GetAngle()});
  // The speed of a move to a target is not kept, so the body goes on afterwards with the velocity
  // that it had before.
  if (!std::exchange(moveTarget, std::nullopt)) velocity = FromBox(body->GetLinearVelocity());
  spin = body->GetAngularVelocity();
}

void Rigidbody2D::MoveObject() {
  SceneObject& object = Object();
  // A changed version means that something else, such as a parent, has moved the object, so a
  // resting body still puts it back.
  if (current == previous && seenVersion == object.TransformVersion()) return;
  object.SetPosition2D(current.position);
  // Turning by the difference alone keeps any tilt out of the plane, and normalizing stops
  // rounding errors from building up.
  object.SetRotation(glm::normalize(Turned(object.Rotation(), current.angle - ObjectPose().angle)));
  // Noted after the writes, so that `FollowObject` does not take them for a move from outside.
  seen = ObjectPose();
  seenVersion = object.TransformVersion();
}

void Rigidbody2D::Interpolate(float blend) {
  SceneObject& object = Object();
  if (current == previous && type != BodyType::Dynamic) return object.ClearDrawPose();
  // The object already has the current angle, so it is turned back by what is left of the blend:
  // from 10 to 30 degrees at 0.25, it is drawn at 30 - 20 * 0.75 = 15.
  object.SetDrawPose({Lerp(previous.position, current.position, blend), object.Position().z},
                     Turned(object.Rotation(), (previous.angle - current.angle) * (1 - blend)));
}

} // namespace Engine
