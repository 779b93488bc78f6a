#pragma once

#include "engine/render/renderer.h"
#include "engine/render/slab.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in its object's x-y plane.
class SpriteRenderer : public Renderer {
 public:
  /// Shows only what lies inside `outline`, which is in local space, as a solid piece with a dark rim that
  /// reaches `depth` units back. A copy of the object starts whole.
  void SetOutline(const Polygon& outline, float depth = 0);

  Bounds WorldBounds() override;
  bool IsOpaque() const override { return piece || Renderer::IsOpaque(); }
  const Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }
  void Draw(DrawList& list, const View& view) override;
  std::optional<uint64_t> Inputs(const View& view) override;

  std::shared_ptr<Sprite> sprite;
  Color wallTint = Color(1); // over what the walls of a piece take from the picture's edge

 private:
  struct Piece {
    Polygon outline;
    float depth;
    std::optional<Slab> slab; // made when first seen; in a storm of cuts many never are
  };

  const Slab& PieceSlab();
  void DrawPiece(DrawList& list, const View& view);

  std::optional<Piece> piece;
  AUTHORED(SpriteRenderer, sprite, wallTint)
};

} // namespace Engine
