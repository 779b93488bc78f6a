/*
 * Answers questions about the 2D world by sweeping a point or a circle through it. The public
 * queries all end in `Cast`, which brings the world up to date, gathers the fixtures near the
 * sweep, tests each with `CastPoint` or `CastCircle`, and keeps the best hit on each collider in a
 * shared list. Callers copy what they need out of that list before another query overwrites it.
 * Stepping and interpolation pass straight through to `PhysicsWorld`.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/base/hash.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

/// A circle, or with no radius a point, that travels along a line.
struct Sweep {
  // Taking the minimum and maximum of both ends allows for any direction. A radius of 1 that goes
  // 5 to the right from (0, 0) gives a box from (-1, -1) to (6, 1).
  b2AABB Bounds() const {
    const Vec2 end = origin + direction * distance;
    return {ToBox(glm::min(origin, end) - radius), ToBox(glm::max(origin, end) + radius)};
  }

  Vec2 origin;
  float radius;
  Vec2 direction; // of unit length
  float distance;
};

std::optional<CastHit> CastPoint(const Sweep& sweep, b2Fixture& fixture) {
  const b2Vec2 origin = ToBox(sweep.origin);
  // Box2D's ray cast misses a shape that the ray starts inside, so this is tested first. There is
  // no surface to take a normal from, so it faces back along the ray.
  if (fixture.TestPoint(origin)) return CastHit{ColliderOf(fixture), sweep.origin, -sweep.direction, 0};
  b2RayCastOutput output;
  const b2RayCastInput ray{origin, origin + sweep.distance * ToBox(sweep.direction), 1};
  if (sweep.distance == 0 || !fixture.RayCast(&output, ray, 0)) return std::nullopt;
  // The fraction is a share of the whole sweep: 0.25 of a distance of 8 is a hit at 2.
  const float distance = output.fraction * sweep.distance;
  return CastHit{ColliderOf(fixture), sweep.origin + sweep.direction * distance, FromBox(output.normal),
                 distance};
}

std::optional<CastHit> CastCircle(const Sweep& sweep, b2Fixture& fixture) {
  const b2Vec2 origin = ToBox(sweep.origin);
  b2DistanceInput start;
  start.proxyA.Set(fixture.GetShape(), 0);
  start.proxyB.Set(&origin, 1, 0);
  start.transformA = fixture.GetBody()->GetTransform();
  start.transformB.SetIdentity();
  // Counts the fixture's own radius but not the sweep's, which is left at 0 here, so that the gap
  // runs from the circle's centre to the shape's surface.
  start.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput gap;
  b2Distance(&gap, &cache, &start);
  if (gap.distance <= sweep.radius) {
    // With no gap the centre lies within the shape, and is itself the nearest point.
    const Vec2 nearest = gap.distance > 0 ? FromBox(gap.pointA) : sweep.origin;
    return CastHit{ColliderOf(fixture), nearest, Normalized(sweep.origin - nearest), 0};
  }

  b2ShapeCastInput cast{start.proxyA, start.proxyB, start.transformA, start.transformB,
                        ToBox(sweep.direction * sweep.distance)};
  // `b2ShapeCast` reports no hit for shapes that overlap at the start, so that case had to be
  // settled above. Only now does the circle get its real radius.
  cast.proxyB.m_radius = sweep.radius;
  b2ShapeCastOutput output;
  if (sweep.distance == 0 || !b2ShapeCast(&output, &cast)) return std::nullopt;
  return CastHit{ColliderOf(fixture), FromBox(output.point), FromBox(output.normal),
                 output.lambda * sweep.distance};
}

/// The nearest hit on each collider that `wanted` accepts, nearest first. The result lasts until the next
/// query.
template <class Wanted>
std::span<const CastHit> Cast(const Sweep& sweep, Wanted wanted) {
  static std::vector<CastHit> hits;
  hits.clear();
  // Overlaps all have distance 0, so the hit point's distance from the origin breaks the tie: of
  // two touched colliders with points 0.2 and 0.5 away, the first ranks higher.
  const auto rank = [&](const CastHit& hit) {
    return std::pair(hit.distance, glm::distance(hit.point, sweep.origin));
  };

  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  world.ForEachFixtureIn(sweep.Bounds(), [&](b2Fixture& fixture) {
    if (!wanted(ColliderOf(fixture))) return;
    const auto hit = sweep.radius > 0 ? CastCircle(sweep, fixture) : CastPoint(sweep, fixture);
    if (!hit) return;
    // A collider can have several fixtures, and only its best-ranked hit is kept.
    const auto known = std::ranges::find(hits, hit->collider, &CastHit::collider);
    if (known == hits.end()) {
      hits.push_back(*hit);
    } else if (rank(*hit) < rank(*known)) {
      *known = *hit;
    }
  });
  std::ranges::sort(hits, {}, rank);
  return hits;
}

auto OnLayers(LayerMask mask) {
  return [mask](const Collider2D& collider) { return mask.Contains(collider.Object().Layer()); };
}

std::optional<CastHit> First(std::span<const CastHit> hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace

std::optional<CastHit> Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
  // `Raycast` normalizes the direction, and equal ends leave just a test of that point.
  return Raycast(from, to - from, glm::distance(from, to), mask);
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  const Vec2 unit = Normalized(direction);
  // Without a direction there is nowhere to travel, so the distance becomes 0 and only the origin
  // is tested.
  return First(Cast({origin, 0, unit, unit == Vec2() ? 0 : distance}, OnLayers(mask)));
}

std::optional<CastHit> Physics::Raycast(const Collider2D& from, Vec2 direction, float distance) {
  const auto collides = OnLayers(Layers::CollidingWith(from.Object().Layer()));
  const Vec2 unit = Normalized(direction);
  // The ray starts at this collider's own centre, so without the first condition it could hit
  // itself at distance 0.
  return First(Cast(
      {from.Object().ToWorld({from.Offset(), 0}), 0, unit, unit == Vec2() ? 0 : distance},
      [&](const Collider2D& other) { return &other != &from && !other.IsTrigger() && collides(other); }));
}

std::span<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                       std::span<CastHit> buffer, LayerMask mask) {
  const auto hits = Cast({origin, radius, Normalized(direction), distance}, OnLayers(mask));
  // With room for 2 and 5 hits, the 2 nearest are kept. The result is a view of the caller's
  // buffer.
  const auto used = buffer.first(std::min(buffer.size(), hits.size()));
  std::copy_n(hits.begin(), used.size(), used.begin());
  return used;
}

std::vector<Collider2D*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  std::vector<Collider2D*> colliders;
  // A sweep of no length finds just what the circle touches where it stands.
  for (const CastHit& hit : Cast({center, radius, {}, 0}, OnLayers(mask)))
    colliders.push_back(hit.collider.Get());
  return colliders;
}

uint64_t Physics::PoseHash() {
  uint64_t hash = HashBytes({});
  for (const Rigidbody2D* body : PhysicsWorld::Get().Bodies()) {
    const Vec2 position = body->Position(), right = body->Object().Right();
    const float pose[] = {position.x, position.y, right.x, right.y};
    // Each hash is the seed of the next, so the order of the bodies counts as well as their poses.
    hash = HashBytes({reinterpret_cast<const char*>(pose), sizeof pose}, hash);
  }
  return hash;
}

void Physics::Step(float seconds) { PhysicsWorld::Get().Step(seconds); }

void Physics::Interpolate(float blend) { PhysicsWorld::Get().Interpolate(blend); }

} // namespace Engine
