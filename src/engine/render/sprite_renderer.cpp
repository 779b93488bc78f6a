/*
 * Draws a sprite whole, as one stretched quad, or, once it has an outline, as a piece with a face,
 * a rim and walls. Bounds and drawing share the piece's slab, which the first of them to need it
 * builds; a new outline drops it. For whole sprites, a hash of what the drawing depends on tells
 * whether it has changed.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/base/hash.h"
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

// A piece is drawn every time: it is seen on stages, where it moves.
std::optional<uint64_t> SpriteRenderer::Inputs(const View&) {
  if (piece) return std::nullopt;
  uint64_t hash = HashValue(reinterpret_cast<uintptr_t>(sprite.get()));
  if (!sprite) return hash;
  const auto mix = [&hash](const auto& value) { hash = HashValue(value, hash); };
  mix(sprite->Bounds());
  mix(sprite->Uv());
  mix(sprite->border);
  mix(reinterpret_cast<uintptr_t>(MainTexture()));
  // The pointer stays the same when a texture's contents change, so its version is mixed in too.
  mix(MainTexture() ? MainTexture()->Version() : 0);
  mix(Object().DrawMatrix());
  mix(ActiveShader().Encode(Tint()));
  mix(IsOpaque());
  mix(ActiveShader().fog);
  return hash;
}

void SpriteRenderer::DrawPiece(DrawList& list, const View& view) {
  DrawState state = StateWith(MainTexture());
  state.alwaysSmooth = true; // pieces turn as they fall, and unfiltered they would sparkle
  list.Use(state);

  // Draw has already turned away a null sprite.
  const Rect area = sprite->Bounds(), uv = sprite->Uv();
  const Vec2 scale = uv.Size() / area.Size();
  // Sends area.min to uv.min and area.max to uv.max. For an area from -1 to 1 and uv from 0 to 1,
  // the scale is 0.5 and the offset 0.5, so local 0 shows the middle.
  const Slab::Mapping mapping{uv.min - area.min * scale, scale};
  const Mat4& toWorld = Object().DrawMatrix();
  const Slab& slab = PieceSlab();
  slab.DrawRim(list, toWorld, view, piece->depth);
  slab.DrawFace(list, toWorld, mapping, Pixel::Of(Tint()));
  slab.DrawWalls(list, toWorld, view, piece->depth, mapping, Pixel::Of(Tint() * wallTint));
}

} // namespace Engine
