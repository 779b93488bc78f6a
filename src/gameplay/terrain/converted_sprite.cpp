/*
 * Dresses a cuttable sprite in the picture and outline of an authored shape.
 */
#include "gameplay/terrain/converted_sprite.h"

#include "engine/scene/registry.h"
#include "gameplay/terrain/slicer_terrain_events.h"

namespace Ferrowin {

REGISTER_TYPE(ConvertedSprite);

void ConvertedSprite::SetSprite(std::shared_ptr<Sprite> sprite) {
  spriteRenderer->sprite = std::move(sprite);
  CallLater(0.1f, [this] { slicer->SetEnabled(true); });
  Object().GetOrAddComponent<SlicerTerrainEvents>();
}

void ConvertedSprite::SetCollider(const PolygonCollider2D& oldCollider) {
  Contour outline = oldCollider.Paths().at(0);
  // Goes through world space, as the two objects may be placed differently; this one must already
  // be in its final position.
  for (Vec2& point : outline) point = Object().ToLocal(oldCollider.Object().ToWorld({point, 0}));
  collider->SetPaths({std::move(outline)});
  slicer->ShapeSprite();
}

} // namespace Ferrowin
