#pragma once

#include "engine/animation/ease.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Ferrowin {

/// Flashes renderers to a colour, and fades them back to the ones that they started with.
class FlashColor : public Component {
 public:
  void FlashColors();

 private:
  struct Target {
    Owner renderer;
    Color* color;
    Color original;
  };

  void OnStart() override;

  Color flashTo;
  float inDuration = 0.5f;
  Ease flashInEase = Ease::OutQuad;
  float outDuration = 2;
  Ease flashOutEase = Ease::OutQuad;
  std::vector<Ref<MeshRenderer>> meshRenderers;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  AUTHORED(FlashColor, flashTo, inDuration, flashInEase, outDuration, flashOutEase, meshRenderers,
           spriteRenderers)

  std::vector<Target> targets;
};

} // namespace Ferrowin
