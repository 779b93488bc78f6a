#pragma once

#include "engine/render/renderer.h"
#include "engine/render/slab.h"

namespace Engine {

/// Ground: a polygon with a repeating fill, and a band that hangs from every edge that faces upwards.
class SpriteShape : public Renderer {
 public:
  Bounds WorldBounds() override;
  bool IsOpaque() const override { return true; }
  const Texture* MainTexture() const override { return fill.get(); }
  void Draw(DrawList& list, const View& view) override;

 private:
  struct BandPoint {
    Vec2 position;
    Vec2 uv;
  };

  const Slab& Shape();
  void HangBand(Vec2 left, Vec2 right);

  Contour outline;
  std::shared_ptr<Texture> fill;
  std::shared_ptr<Texture> edge; // optional
  float pixelsPerUnit = 48;      // of both textures
  float depth = 0;               // half of it to either side of the object; 0 is a flat picture without a rim
  Color topColor;                // of the upper walls
  AUTHORED(SpriteShape, outline, fill, edge, pixelsPerUnit, depth, topColor)

  std::optional<Slab> slab;
  std::vector<BandPoint> band; // triangles
};

} // namespace Engine
