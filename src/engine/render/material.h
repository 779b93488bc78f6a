#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {

class Texture;

BOOST_DEFINE_ENUM_CLASS(BlendMode, Opaque, Alpha, Additive)

/// A way of drawing surfaces. The defaults give the figures' look: lit, solid and outlined.
class Shader : public Asset {
 public:
  static const std::shared_ptr<Shader>& Toon();
  /// For sprites, lines and particles: unlit and blended.
  static const std::shared_ptr<Shader>& Flat();

  /// `color` as a vertex takes it under this blend mode.
  Pixel Encode(Color color) const;
  /// In units, for something at `point`.
  float OutlineWidthAt(const View& view, Vec3 point) const;

  BlendMode blend = BlendMode::Opaque;
  bool lit = true;
  bool fog = false;
  float outlineWidth = 0.04f; ///< In units; 0 for none.
  Color outlineColor = {0.17f, 0.13f, 0.25f};
  AUTHORED(Shader, blend, lit, fog, outlineWidth, outlineColor)
};

/// A shader, and a colour by which it multiplies what it draws.
class Material : public Asset {
 public:
  std::shared_ptr<Shader> shader = Shader::Toon();
  Color color;
  std::shared_ptr<Texture> texture; ///< Stretched once along a line, and repeating when it is offset.
  Vec2 textureOffset;
  AUTHORED(Material, shader, color, texture, textureOffset)

  static constexpr char kMainTexture[] = "_MainTex";
  /// There is one texture; another property's name changes nothing.
  void SetTextureOffset(std::string_view property, Vec2 offset) {
    if (property == kMainTexture) textureOffset = offset;
  }
};

} // namespace Engine
