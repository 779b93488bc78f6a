/*
 * Builds and takes apart rotations and transforms with glm, with degrees at the interface and
 * radians inside. Euler and EulerAngles belong together: the order in which one multiplies its
 * axes decides which matrix cells the other reads.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Vec2 Rotated(Vec2 vector, float degrees) {
  const Vec2 turn = DirectionOf(degrees);
  return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

Quat Euler(Vec3 degrees) {
  // The rightmost factor acts on a vector first, hence z, then x, then y.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // glm indexes by column, so this is the y of the turned z axis, which equals -sin(x). Rounding
  // can carry it just past 1, where asin gives not-a-number.
  const float sinX = glm::clamp(-m[2][1], -1.f, 1.f);
  // Looking straight up or down, y and z turn about the same axis; y takes all of it.
  const bool locked = std::abs(sinX) > 0.99999f;
  const Vec3 radians(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                     locked ? 0 : std::atan2(m[0][1], m[1][1]));
  // Without the snap to 0, a rounding error just below zero would wrap to about 360.
  const auto wrapped = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Wrap(Degrees(angle), 360); };
  return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return Quat(1, 0, 0, 0);
  Vec3 x = Normalized(glm::cross(up, z));
  // `forward` lies along `up`, so another up is needed. For a view straight up it is -z, which
  // keeps x at (1, 0, 0).
  if (x == Vec3(0))
    x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -z.y - z.x) : Vec3(0, 1, 0), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

} // namespace Engine
