/*
 * Converts between PNG files, which run top row first with straight alpha, and images held bottom
 * row first with premultiplied alpha. Loading and saving both walk the rows from the highest y
 * down, so a round trip keeps the picture upright.
 */
#include "engine/render/image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

[[noreturn]] void FailToRead(const std::string& path) {
  throw std::runtime_error(fmt::format("can't read the picture {}: {}", path, stbi_failure_reason()));
}

} // namespace

Color Pixel::ToColor() const {
  // Dividing by the alpha undoes the premultiplication, so zero has to be caught first.
  if (a == 0) return Color::Clear();
  return {float(r) / a, float(g) / a, float(b) / a, a / 255.f};
}

Image Image::LoadPng(const std::string& path) {
  Vec2i size;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(path.c_str(), &size.x, &size.y, nullptr, 4), stbi_image_free);
  if (!bytes) FailToRead(path);

  Image image(size);
  const stbi_uc* source = bytes.get();
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x, source += 4) {
      const uint8_t alpha = source[3];
      // Alpha 255 times `alpha` gives back `alpha` exactly: for 128, (255 * 128 + 255) >> 8 is
      // 128.
      image.At(x, y) = Pixel{source[0], source[1], source[2], 255} * Pixel{alpha, alpha, alpha, alpha};
    }
  }
  return image;
}

Vec2i Image::SizeOfPng(const std::string& path) {
  Vec2i size;
  if (!stbi_info(path.c_str(), &size.x, &size.y, nullptr)) FailToRead(path);
  return size;
}

void Image::SavePng(const std::string& path) const {
  std::vector<Pixel> straight;
  straight.reserve(pixels.size());
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      Color color = At(x, y).ToColor();
      // With full alpha, `Of` doesn't premultiply again; the real alpha is put back afterwards. A
      // stored red of 64 at alpha 128 is written as 128.
      color.a = 1;
      straight.push_back(Pixel::Of(color));
      straight.back().a = At(x, y).a;
    }
  }
  if (!stbi_write_png(path.c_str(), size.x, size.y, 4, straight.data(), 0)) {
    throw std::runtime_error(fmt::format("can't write the picture {}", path));
  }
}

} // namespace Engine
