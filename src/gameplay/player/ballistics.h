#pragma once

#include <vector>
#include "engine/base/math.h"

namespace Ferrowin {

namespace Ballistics {

/// Follows a launched body in steps of `timeResolution` until it crosses terrain or `maxTime` is up.
/// Overwrites the start of `list`, which never shrinks, and returns the number of points.
int GetBallisticPath(std::vector<Vec3>& list, Vec3 startPos, Vec3 forward, float velocity, Vec3 gravity,
                     float timeResolution, float maxTime);

/// Sets `angle` to the lower elevation that reaches `end`, negated and in degrees.
/// Out of reach, it is -45 and the answer is false.
bool CalculateTrajectory(Vec3 start, Vec3 end, float muzzleVelocity, float& angle);

} // namespace Ballistics

} // namespace Ferrowin
