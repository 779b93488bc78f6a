#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// A colour as the device takes it: a byte a channel, premultiplied by its alpha. With alpha 0 it adds light,
/// which is how glowing and ordinary pictures share a batch.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr Pixel Of(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) { return uint8_t(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
  }
  Color ToColor() const;

  constexpr Pixel operator*(Pixel o) const {
    const auto product = [](int x, int y) { return uint8_t((x * y + 255) >> 8); };
    return {product(r, o.r), product(g, o.g), product(b, o.b), product(a, o.a)};
  }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, the bottom row first.
struct Image {
  Vec2i size;
  std::vector<Pixel> pixels;

  Image() = default;
  explicit Image(Vec2i size) : size(size), pixels(size_t(size.x) * size.y) {}

  // These three throw `std::runtime_error`, naming the file.
  static Image LoadPng(const std::string& path);
  static Vec2i SizeOfPng(const std::string& path);
  void SavePng(const std::string& path) const;

  Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
};

} // namespace Engine
