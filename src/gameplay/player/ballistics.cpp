/*
 * Steps a shot's path through time until it meets terrain, and solves for the launch angle that
 * reaches a target.
 */
#include "gameplay/player/ballistics.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics3d.h"

namespace Ferrowin {

int Ballistics::GetBallisticPath(std::vector<Vec3>& list, Vec3 startPos, Vec3 forward, float velocity,
                                 Vec3 gravity, float timeResolution, float maxTime) {
  const LayerMask terrain = Layers::Mask({"Terrain"});
  Vec3 point = startPos, motion = forward * velocity;
  int count = 0;
  for (float time = 0; time < maxTime; time += timeResolution) {
    if (count > 0 && Physics::Linecast(point, list[count - 1], terrain)) break;
    // The list grows but isn't shrunk, so entries from the returned count on are left over from
    // earlier calls.
    if (count == std::ssize(list)) list.emplace_back();
    list[count++] = point;
    point += motion * timeResolution;
    motion += gravity * timeResolution;
  }
  return count;
}

bool Ballistics::CalculateTrajectory(Vec3 start, Vec3 end, float muzzleVelocity, float& angle) {
  const Vec3 delta = end - start;
  const float x = std::hypot(delta.x, delta.z), g = -Physics3D::Gravity().y;
  const float v2 = muzzleVelocity * muzzleVelocity;
  const float discriminant = v2 * v2 - g * (g * x * x + 2 * delta.y * v2);
  if (discriminant < 0) {
    angle = -45;
    return false;
  }
  // The minus sign before the root picks the flatter of the two arcs. At g 10 and speed 10, a
  // level target 10 away gives a discriminant of 0 and an angle of -45, the limit of reach.
  angle = -Degrees(std::atan2(v2 - std::sqrt(discriminant), g * x));
  return true;
}

} // namespace Ferrowin
