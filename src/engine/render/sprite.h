#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture. As an authored field it names a picture: "ui/coin" is content/art/ui/coin.svg.
struct Sprite {
  /// The margins that keep their size when the sprite is stretched, in pixels.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Border&) const = default;
  };

  std::shared_ptr<Texture> texture;
  Rect rect;                 ///< In pixels of the texture.
  Vec2 pivot = {0.5f, 0.5f}; ///< As a fraction of the size.
  float pixelsPerUnit = 100;
  Border border;
  std::string file;                            ///< The picture that it was read from, if any.
  mutable std::shared_ptr<const Image> pixels; ///< Of that file, once `AlphaAt` has needed them.
  /// The largest box of its pixels that are all wholly opaque, from its bottom left: what it hides of
  /// anything under it. Found as the library reads its picture; empty where that is not known.
  Rect opaqueCore;

  /// Null for an unknown name. See `PictureLibrary`.
  static std::shared_ptr<Sprite> Load(const std::string& name);
  /// Covers the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);

  /// In pixels.
  Vec2 Size() const { return rect.Size(); }
  /// In units, around the pivot.
  Rect Bounds() const;
  Rect Uv() const;
  /// At a pixel from its bottom left. A sprite with no file counts as solid.
  float AlphaAt(Vec2 pixel) const;
  /// The largest box of `image`'s pixels that are all wholly opaque, from its bottom left.
  static Rect OpaqueBoxOf(const Image& image);

  /// Adds the picture stretched over `area`. Each pixel of the border takes `borderScale` units there, or
  /// less where the margins would meet; with 0 the border stretches like the rest.
  void Draw(DrawList& list, const Mat4& transform, const Rect& area, Pixel color,
            float borderScale = 0) const;
};

} // namespace Engine
