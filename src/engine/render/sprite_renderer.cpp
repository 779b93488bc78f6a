#include "engine/render/sprite_renderer.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::SetOutline(const Polygon& outline, float depth) { piece = Piece{outline, depth}; }

const Slab& SpriteRenderer::PieceSlab() {
  if (!piece->slab) piece->slab.emplace(piece->outline);
  return *piece->slab;
}

Bounds SpriteRenderer::WorldBounds() {
  const Rect area = piece ? PieceSlab().Extent() : sprite ? sprite->Bounds() : Rect();
  return Bounds{{area.min, 0}, {area.max, piece ? piece->depth : 0}}.Transformed(Object().DrawMatrix());
}

void SpriteRenderer::Draw(DrawList& list, const View& view) {
  if (!sprite) return;
  if (piece) return DrawPiece(list, view);
  list.Use(StateWith(MainTexture()));
  sprite->Draw(list, Object().DrawMatrix(), sprite->Bounds(), ActiveShader().Encode(Tint()));
}

void SpriteRenderer::DrawPiece(DrawList& list, const View& view) {
  DrawState state = StateWith(MainTexture());
  state.alwaysSmooth = true; // pieces turn as they fall, and unfiltered they would sparkle
  list.Use(state);

  const Rect area = sprite->Bounds(), uv = sprite->Uv();
  const Vec2 scale = uv.Size() / area.Size();
  const Slab::Mapping mapping{uv.min - area.min * scale, scale};
  const Mat4& toWorld = Object().DrawMatrix();
  const Slab& slab = PieceSlab();
  slab.DrawRim(list, toWorld, view, piece->depth);
  slab.DrawFace(list, toWorld, mapping, Pixel::Of(Tint()));
  slab.DrawWalls(list, toWorld, view, piece->depth, mapping, Pixel::Of(Tint() * wallTint));
}

} // namespace Engine
