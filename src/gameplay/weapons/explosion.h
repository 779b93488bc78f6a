#pragma once

#include <functional>
#include <optional>

#include "engine/scene/template.h"

/// The one blast of the game, which shells, barrels and the enemies' weapons share.
namespace Ferrowin::Explosion {

/// Pushes every body in range outwards, once for each of its colliders, and damages each damageable thing
/// once.
void Explode(Vec3 position, float range);

/// Cuts a hole, around `cutAt` if that is given, and explodes a frame later; with the effect, a bang and a
/// jolt.
void HeavyBlast(Vec3 position, float range, const Template& effect, std::optional<Vec2> cutAt = {});
/// The quieter kind, for shells that come in numbers. It explodes at once.
void LightBlast(Vec3 position, float range, const Template& effect);

/// Runs `followUp` some frames on. The stage hosts it, so that it outlives whatever blew up.
void AfterFrames(int frames, std::function<void()> followUp);

} // namespace Ferrowin::Explosion
