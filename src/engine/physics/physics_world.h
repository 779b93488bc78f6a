#pragma once

#include <box2d/box2d.h>

#include <map>
#include <set>

#include "engine/physics/contact_listener.h"

namespace Engine {

class Joint2D;

inline b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

inline Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// Keeps a Box2D world in step with the scene. For this folder only; everything else goes through `Physics`.
///
/// Components only note that they have changed. `Sync` catches up before a step or a query, so neither the
/// order of a tree's hooks nor a run of setters costs anything.
class PhysicsWorld final : b2ContactListener, b2ContactFilter, b2DestructionListener {
 public:
  static PhysicsWorld& Get();

  b2Body* Add(Rigidbody2D& body, const b2BodyDef& definition);
  void Add(Collider2D& collider);
  void Add(Joint2D& joint);
  void Remove(Rigidbody2D& body);
  void Remove(Collider2D& collider) { std::erase(colliders, &collider); }
  void Remove(Joint2D& joint) { std::erase(joints, &joint); }

  /// Carries the colliders that have no body.
  b2Body* Ground() const { return ground; }
  /// What joints to the world hold on to. It is not the ground, which a jointed body must still collide with.
  b2Body* Anchor() const { return anchor; }
  const std::vector<Rigidbody2D*>& Bodies() const { return bodies; }

  void MarkChanged() { changed = true; }
  void Sync();
  void Step(float seconds);
  void Interpolate(float blend);

  /// Calls `visit(fixture)` for each fixture whose bounds may overlap the box.
  template <class Visit>
  void ForEachFixtureIn(const b2AABB& box, Visit visit) const {
    struct Callback final : b2QueryCallback {
      explicit Callback(Visit& visit) : visit(visit) {}
      bool ReportFixture(b2Fixture* fixture) override { return visit(*fixture), true; }
      Visit& visit;
    } callback(visit);
    world.QueryAABB(&callback, box);
  }

 private:
  using PairKey = std::pair<uint32_t, uint32_t>;

  /// Two colliders that have met in this step. A trigger notice has no contacts.
  struct Notice {
    Ref<Collider2D> first, second;
    std::vector<ContactPoint2D> contacts; // as the first sees them
  };

  struct Touch {
    int fixturePairs = 0;
    int stepsApart = 0;
    int notice = -1; // the index of its notice, in the step in which it began
  };

  PhysicsWorld();

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  static PairKey KeyOf(const Collider2D& a, const Collider2D& b) { return std::minmax(a.serial, b.serial); }
  void MoveObjects();
  void FindTriggerOverlaps();
  void DeliverNotices();

  b2World world;
  b2Body* ground;
  b2Body* anchor;
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<Joint2D*> joints;
  uint32_t lastSerial = 0;
  bool changed = false;
  uint64_t seenMoves = 0;

  std::map<PairKey, Touch> touches;
  std::set<PairKey> overlaps;
  std::vector<Notice> notices;
  std::vector<std::pair<int, Rigidbody2D*>> movers; // by depth; kept between steps for its memory
};

} // namespace Engine
