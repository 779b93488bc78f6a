#pragma once

#include <concepts>

#include "engine/base/math.h"

namespace Ferrowin {

/// A new value for a number: the value itself, or a function of the old one.
template <class T>
concept Replacement = std::convertible_to<T, float> || std::invocable<T, float>;

/// A copy of `src` with one member replaced.
template <class T, class Member>
T Replaced(T src, Member T::*member, Replacement auto with) {
  if constexpr (std::invocable<decltype(with), float>) {
    src.*member = with(src.*member);
  } else {
    src.*member = static_cast<Member>(with);
  }
  return src;
}

namespace VectorExtensions {

template <class Vector>
Vector X(Vector src, Replacement auto with) {
  return Replaced(src, &Vector::x, with);
}
template <class Vector>
Vector Y(Vector src, Replacement auto with) {
  return Replaced(src, &Vector::y, with);
}
Vec3 Z(Vec3 src, Replacement auto with) { return Replaced(src, &Vec3::z, with); }

inline Vec3 XYtoXZ(Vec2 src) { return {src.x, 0, src.y}; }
inline Vec3 XYtoXZ(Vec3 src) { return {src.x, 0, src.y}; }
inline Vec2 XZtoXY(Vec3 src) { return {src.x, src.z}; }
inline Vec3 toXV3(float src) { return {src, 0, 0}; }
inline Vec3 toYV3(float src) { return {0, src, 0}; }
inline Vec3 toZV3(float src) { return {0, 0, src}; }

/// Anticlockwise.
inline Vec2 Rotate(Vec2 v, float degrees) { return Rotated(v, degrees); }

// These draw from the gameplay generator.
Vec2 RandomDirection(Vec2 v);
Vec3 RandomVector(float min, float max);
inline Vec3 RandomVector(float max) { return RandomVector(-max, max); }

/// The smallest rectangle that holds both.
inline Rect Encapsulate(const Rect& rect, Vec2 v) { return rect.Including(v); }

} // namespace VectorExtensions
} // namespace Ferrowin
