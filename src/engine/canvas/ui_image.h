#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace Engine {

class Camera;

/// A picture on a canvas, or a plain colour. Content calls it `Image`. A picture with a border is
/// stretched in nine slices; any other keeps its shape, unless `fit` says otherwise.
class UIImage : public Graphic {
 public:
  enum class Fit { Inside, Cover, Stretch };
  BOOST_DESCRIBE_NESTED_ENUM(Fit, Inside, Cover, Stretch)
  /// From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };
  BOOST_DESCRIBE_NESTED_ENUM(Fill, Horizontal, Vertical, Radial)

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite; ///< Drawn in its place for the time being; cut alike.
  Fit fit = Fit::Inside;
  float borderScale = 1; ///< Units for each pixel of the border.
  Fill fill = Fill::Horizontal;
  float fillAmount = 1; ///< How much of the picture shows.
  /// Above 0, the pointer passes through pixels that are more transparent than this.
  float alphaHitTestThreshold = 0;
  /// What lies past its left and right edges, as tall as it, shown there in the bars in place of its mirror
  /// image; mirrored in turn beyond. So a backdrop's scenery goes on without a seam.
  std::shared_ptr<Sprite> leftOfIt, rightOfIt;

  void Draw(Overlay& overlay, Color tint) override;
  bool FillsBars() const override { return fillsBars; }
  void DrawBars(Overlay& overlay, Color tint) override;
  bool IsSolidAt(Vec2 local) const override;

 private:
  bool IsSliced() const { return sprite && sprite->border != Sprite::Border(); }
  Rect PictureArea() const;
  void DrawPart(Overlay& overlay, Color shade) const;

  bool plain = false; ///< Without a picture, fills the rectangle rather than showing nothing.
  /// Goes on past each edge of the screen that it reaches to the window's, as a backdrop, a dim or a shade
  /// along an edge does: a plain colour as it is, a picture mirrored at its edges, copy after copy.
  bool fillsBars = false;
  AUTHORED(UIImage, sprite, fit, borderScale, fill, fillAmount, alphaHitTestThreshold, plain, fillsBars,
           leftOfIt, rightOfIt)
};

/// Shows a texture on a canvas, or what a camera with a target draws.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Ref<Camera> camera;

  void Draw(Overlay& overlay, Color tint) override;

 private:
  AUTHORED(RawImage, texture, camera)
};

} // namespace Engine
