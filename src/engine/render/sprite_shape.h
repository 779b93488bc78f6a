#pragma once

#include "engine/render/renderer.h"
#include "engine/render/slab.h"

namespace Engine {

class Value;

/// Ground: a polygon with a repeating fill, a band along the edges that face up, and another along its
/// underside.
class SpriteShape : public Renderer {
 public:
  Bounds WorldBounds() override;
  bool IsOpaque() const override { return true; }
  const Texture* MainTexture() const override { return fill.get(); }
  void Draw(DrawList& list, const View& view) override;

 private:
  struct Band {
    void Read(const Value& value, SceneObject* scope);

    std::shared_ptr<Texture> texture;             // optional; its top lies on the edge
    std::vector<std::pair<Vec2, Vec2>> triangles; // position, uv
  };

  const Slab& Shape();
  void Lay(Band& band, Vec2 from, Vec2 to);

  Contour outline;
  std::shared_ptr<Texture> fill;
  Band edge;
  Band underside;
  float pixelsPerUnit = 48; // of the textures
  float depth = 0;          // half of it to either side of the object; 0 is a flat picture without a rim
  Color topColor;           // of the upper walls
  AUTHORED(SpriteShape, outline, fill, edge, underside, pixelsPerUnit, depth, topColor)

  std::optional<Slab> slab;
};

} // namespace Engine
