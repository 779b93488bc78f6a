/*
 * Supplies two stock shaders, each made on first use and shared by later callers, and works out
 * the pixel and outline width that a shader gives what is drawn.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(Shader);
REGISTER_TYPE(Material);

const std::shared_ptr<Shader>& Shader::Toon() {
  static const auto shader = std::make_shared<Shader>();
  return shader;
}

const std::shared_ptr<Shader>& Shader::Flat() {
  static const auto shader = [] {
    auto flat = std::make_shared<Shader>();
    flat->blend = BlendMode::Alpha;
    flat->lit = false;
    return flat;
  }();
  return shader;
}

Pixel Shader::Encode(Color color) const {
  Pixel pixel = Pixel::Of(color);
  if (blend == BlendMode::Additive) pixel.a = 0;
  return pixel;
}

// A width of 0.04 with a thinnest outline of 1 pixel, at 10 pixels per unit, becomes 0.1; a width
// of 0 stays 0.
float Shader::OutlineWidthAt(const View& view, Vec3 point) const {
  return outlineWidth > 0 ? std::max(outlineWidth, view.thinnestOutlinePixels / view.PixelsPerUnit(point))
                          : 0;
}

} // namespace Engine
