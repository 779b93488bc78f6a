#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Where a cast first meets a collider. One that it starts in is hit at distance 0, at the point of the
/// collider that is nearest to the cast's origin.
struct CastHit {
  Ref<Collider2D> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

/// The 2D world. Queries see the scene as it is now, hit triggers too, and count each collider once.
namespace Physics {

constexpr Vec2 Gravity() { return {0, -9.81f}; }

std::optional<CastHit> Linecast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::All());
std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                               LayerMask mask = LayerMask::All());
/// A ray from the collider's centre that meets only solid colliders that it could collide with.
std::optional<CastHit> Raycast(const Collider2D& from, Vec2 direction, float distance);
/// Fills `buffer` with the nearest hits, in order, and returns the part that it used.
std::span<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                              std::span<CastHit> buffer, LayerMask mask = LayerMask::All());
/// Nearest first.
std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::All());

/// Of the poses of all bodies, to tell whether two runs went the same way.
uint64_t PoseHash();

// For the frame loop.
/// Steps the world, moves the objects, and then delivers contact and trigger notices.
void Step(float seconds);
/// Gives every body a draw pose between its last two steps.
void Interpolate(float blend);

} // namespace Physics
} // namespace Engine
