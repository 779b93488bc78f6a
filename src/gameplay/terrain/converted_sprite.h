#pragma once

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/slicing/slicer.h"

namespace Ferrowin {

/// The cuttable terrain that takes the place of an authored shape.
class ConvertedSprite : public Component {
 public:
  /// Shows the shape's picture, and lets it be cut a moment later.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  /// Takes over the outline of `oldCollider`, which is its first path.
  void SetCollider(const PolygonCollider2D& oldCollider);

  bool IsCuttable() const { return slicer->IsEnabled(); }

 private:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<PolygonCollider2D> collider;
  Ref<Slicer> slicer; // authored disabled
  AUTHORED(ConvertedSprite, spriteRenderer, collider, slicer)
};

} // namespace Ferrowin
