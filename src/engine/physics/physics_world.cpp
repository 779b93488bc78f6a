/*
 * Runs the Box2D world and carries changes both ways between it and the scene. `Step` first syncs
 * components into Box2D, simulates, writes the new poses back to the objects, and then looks for
 * trigger overlaps. During the simulation `BeginContact` and `EndContact` record touches and queue
 * notices. Listeners hear of them at the very end, when the solver is no longer running and the
 * objects have moved. Touches and overlaps are remembered between steps so that a lasting one is
 * announced once.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/base/insertion_sort.h"
#include "engine/base/run.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A body that slides from one fixture of a collider to the next may lose touch for this many steps, which is
/// no new contact.
constexpr int kLongestSkip = 3;

bool LayersMeet(const Collider2D& a, const Collider2D& b) {
  return Layers::CollidingWith(a.Object().Layer()).Contains(b.Object().Layer());
}

// Pairs on one body, or on two static bodies, are left out. That includes two colliders without a
// body, as the ground that carries them is static.
bool Triggers(b2Fixture& trigger, b2Fixture& other) {
  const b2Body &a = *trigger.GetBody(), &b = *other.GetBody();
  if (&a == &b || (a.GetType() == b2_staticBody && b.GetType() == b2_staticBody)) return false;
  return LayersMeet(ColliderOf(trigger), ColliderOf(other)) &&
         b2TestOverlap(trigger.GetShape(), 0, other.GetShape(), 0, a.GetTransform(), b.GetTransform());
}

// A root has depth 0 and its grandchild 2.
int DepthOf(const SceneObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

void Notify(const Ref<Collider2D>& own, const Ref<Collider2D>& other,
            const std::vector<ContactPoint2D>& contacts) {
  if (!own || !other) return;
  std::vector<ContactListener*> found = own->Object().GetComponents<ContactListener>();
  const Rigidbody2D* body = own->Body();
  // Listeners on the body's object hear of it too, unless that is the collider's own object, whose
  // listeners would then be told twice.
  if (body && &body->Object() != &own->Object()) {
    std::ranges::copy(body->Object().GetComponents<ContactListener>(), std::back_inserter(found));
  }
  if (found.empty()) return;

  const Collision2D collision{other, other->Body(), contacts};
  // These are held as references because one listener may destroy a later one, or the other
  // collider, before its turn comes.
  for (const Ref<ContactListener>& listener : std::vector<Ref<ContactListener>>(found.begin(), found.end())) {
    if (!listener || !other) continue;
    // Collisions carry at least one contact point, so an empty list marks a trigger notice.
    Log::Guarded(
        [&] { contacts.empty() ? listener->OnTriggerEnter(*other) : listener->OnCollisionEnter(collision); });
  }
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // The run's: the application destroys every body before the run ends.
  struct Kept {
    std::unique_ptr<PhysicsWorld> world;
  };
  std::unique_ptr<PhysicsWorld>& world = RunState<Kept>().world;
  if (!world) world.reset(new PhysicsWorld);
  return *world;
}

PhysicsWorld::PhysicsWorld() : world(ToBox(Physics::Gravity())) {
  // A default definition is a static body at the origin without rotation, so world points are also
  // local points on both of these.
  const b2BodyDef fixed;
  ground = world.CreateBody(&fixed);
  anchor = world.CreateBody(&fixed);
  world.SetContactListener(this);
  world.SetContactFilter(this);
  world.SetDestructionListener(this);
}

b2Body* PhysicsWorld::Add(Rigidbody2D& body, const b2BodyDef& definition) {
  bodies.push_back(&body);
  return world.CreateBody(&definition);
}

void PhysicsWorld::Add(Collider2D& collider) {
  // Each addition gets a new number, so a collider that is enabled again does not match touches
  // and overlaps left from before.
  collider.serial = ++lastSerial;
  colliders.push_back(&collider);
}

void PhysicsWorld::Add(Joint2D& joint) {
  joints.push_back(&joint);
  changed = true;
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  std::erase(bodies, &body);
  // This also destroys the joints on the body, and `SayGoodbye` then clears the pointers of their
  // components. The body's own pointer must still be set here.
  world.DestroyBody(body.body);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  // Joints that freeze a body carry no component, and their pointer is null.
  if (auto* component = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) component->joint = nullptr;
}

void PhysicsWorld::Sync() {
  if (!changed && seenMoves == SceneObject::MoveCount()) return;
  // The order matters: bodies take their objects' poses first, `ApplyChanges` sums the masses of
  // colliders that are up to date, and joints take hold last, of bodies that are in place.
  for (Rigidbody2D* body : bodies) body->FollowObject();
  for (Collider2D* collider : colliders) collider->FollowObject();
  for (Rigidbody2D* body : bodies) body->ApplyChanges();
  for (Joint2D* joint : joints) joint->TakeHold();
  changed = false;
  seenMoves = SceneObject::MoveCount();
}

void PhysicsWorld::Step(float seconds) {
  changed = true; // a change of layer leaves no other mark
  Sync();
  for (Rigidbody2D* body : bodies) body->BeginStep(seconds);
  world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies) body->EndStep();
  MoveObjects();

  for (auto& [key, touch] : touches) {
    // The index is good only within this step, since `DeliverNotices` empties the list.
    touch.notice = -1;
    // After parting, the count goes 1, 2, 3 with the touch still remembered, and at 4 it is
    // forgotten. Touching again before then sets it back to 0 without a new notice.
    touch.stepsApart = touch.fixturePairs > 0 ? 0 : touch.stepsApart + 1;
  }
  std::erase_if(touches, [](const auto& entry) { return entry.second.stepsApart > kLongestSkip; });
  FindTriggerOverlaps();
  DeliverNotices();
}

// Parents go first, since moving one moves its children. A body that is neither dynamic nor moving by itself
// is left to be carried.
void PhysicsWorld::MoveObjects() {
  movers.clear();
  for (Rigidbody2D* body : bodies) {
    if (body->type == BodyType::Dynamic || body->current != body->previous) {
      movers.emplace_back(DepthOf(body->Object()), body);
    }
  }
  InsertionSort(movers, &std::pair<int, Rigidbody2D*>::first);
  for (const auto& [depth, body] : movers) body->MoveObject();
}

void PhysicsWorld::Interpolate(float blend) {
  // Objects may have been moved since the step. `FollowObject` gives such bodies equal poses, so
  // that they jump instead of gliding.
  Sync();
  for (Rigidbody2D* body : bodies) body->Interpolate(blend);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // This replaces Box2D's own category and mask bits. Triggers never reach the solver.
  return !a->IsSensor() && !b->IsSensor() && LayersMeet(ColliderOf(*a), ColliderOf(*b));
}

// Box2D calls this before it solves the contact, which is the only time that the impact's velocity can be
// read.
void PhysicsWorld::BeginContact(b2Contact* contact) {
  Collider2D &a = ColliderOf(*contact->GetFixtureA()), &b = ColliderOf(*contact->GetFixtureB());
  const auto [entry, isNew] = touches.try_emplace(KeyOf(a, b));
  Touch& touch = entry->second;
  // Counts the fixture pairs in contact, so that two colliders part only when the last pair does.
  ++touch.fixturePairs;
  if (isNew) {
    touch.notice = int(notices.size());
    notices.push_back({a, b, {}});
  }
  // The touch began in an earlier step and has been announced. Further fixture pairs in the step
  // where it began add their points to the same notice.
  if (touch.notice < 0) return;

  Notice& notice = notices[touch.notice];
  const b2Body &bodyA = *contact->GetFixtureA()->GetBody(), &bodyB = *contact->GetFixtureB()->GetBody();
  // Box2D's normal points from A to B, and a later fixture pair may come in the other order. The
  // sign makes the normal point towards the notice's first collider, and the velocity that of the
  // second relative to it.
  const float side = notice.first == &a ? 1 : -1;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  for (const b2Vec2& point : std::span(manifold.points, contact->GetManifold()->pointCount)) {
    const b2Vec2 relative =
        bodyB.GetLinearVelocityFromWorldPoint(point) - bodyA.GetLinearVelocityFromWorldPoint(point);
    notice.contacts.push_back({FromBox(point), -side * FromBox(manifold.normal), side * FromBox(relative)});
  }
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  const auto touch =
      touches.find(KeyOf(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB())));
  // The entry stays even at zero pairs, and `Step` decides when the parting has lasted long
  // enough.
  if (touch != touches.end()) --touch->second.fixturePairs;
}

// Box2D's own sensors need a dynamic body on one side, so triggers are tested here.
void PhysicsWorld::FindTriggerOverlaps() {
  const std::set<PairKey> before = std::exchange(overlaps, {});
  for (Collider2D* trigger : colliders) {
    if (!trigger->isTrigger) continue;
    for (b2Fixture* fixture : trigger->fixtures) {
      ForEachFixtureIn(fixture->GetAABB(0), [&](b2Fixture& other) {
        const PairKey key = KeyOf(*trigger, ColliderOf(other));
        // One key covers all fixtures of both colliders, and both directions when each is a
        // trigger.
        if (overlaps.contains(key) || !Triggers(*fixture, other)) return;
        overlaps.insert(key);
        if (!before.contains(key)) notices.push_back({trigger, ColliderOf(other), {}});
      });
    }
  }
}

void PhysicsWorld::DeliverNotices() {
  // The list is emptied before any listener runs.
  for (Notice& notice : std::exchange(notices, {})) {
    Notify(notice.first, notice.second, notice.contacts);
    for (ContactPoint2D& contact : notice.contacts) {
      // The second collider sees the same impact from the other side: a normal of (0, 1) becomes
      // (0, -1).
      contact.normal = -contact.normal;
      contact.relativeVelocity = -contact.relativeVelocity;
    }
    Notify(notice.second, notice.first, notice.contacts);
  }
}

} // namespace Engine
