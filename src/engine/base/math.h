#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/prelude.h"

namespace Engine {

// Space is left-handed: x right, y up, z away from the viewer. Vectors start as zero, rotations as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Not-a-number stays not-a-number.
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length).
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn between two angles, in degrees.
inline float DeltaAngle(float from, float to) { return Wrap(to - from + 180, 360) - 180; }

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance) {
  const float distance = glm::length(to - from);
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Angles in the plane are degrees, anticlockwise from +x.
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
inline Vec2 DirectionOf(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float SignedAngle(Vec2 from, Vec2 to) { return AngleOf({glm::dot(from, to), Cross(from, to)}); }
Vec2 Rotated(Vec2 vector, float degrees);

/// The rotation by z, then x, then y degrees.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  /// The smallest rectangle that holds this one and `point`.
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  bool Holds(const Rect& inner) const {
    return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x && inner.max.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// Where `a` and `b` both lie, if that has any area.
inline std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
  const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  if (both.min.x >= both.max.x || both.min.y >= both.max.y) return std::nullopt;
  return both;
}

} // namespace Engine
