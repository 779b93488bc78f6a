/*
 * A plain value of four floats, with arithmetic by channel, named constants and a blend that stays
 * between its two ends.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

/// sRGB with straight alpha, each channel 0..1. Content writes "#rrggbb" or "#rrggbbaa".
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // The operators treat alpha like the other channels and don't clamp: White() + White() is 2
  // throughout, and White() - Black() has alpha 0.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  // Compares the floats exactly, so colours that differ by a rounding error are unequal.
  bool operator==(const Color&) const = default;
};

// A `t` of 1.5 blends as 1 does.
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

} // namespace Engine
