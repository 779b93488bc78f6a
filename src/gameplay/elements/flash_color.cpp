/*
 * Records each renderer's colour at the start, then on each call fades all of them to the flash
 * colour and, as each fade completes, back to the recorded one.
 */
#include "gameplay/elements/flash_color.h"

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

Tween Fade(Owner owner, Color* color, Color end, float seconds) {
  return Tweens::To(
      owner, [color] { return *color; }, [color](Color value) { *color = value; }, end, seconds);
}

} // namespace

REGISTER_TYPE(FlashColor);

// Reading the originals once, here, means that a flash begun during another still returns to the
// starting colour, not to a half-faded one.
void FlashColor::OnStart() {
  for (const Ref<MeshRenderer>& mesh : meshRenderers) targets.push_back({mesh, &mesh->color, mesh->color});
  for (const Ref<SpriteRenderer>& sprite : spriteRenderers)
    targets.push_back({sprite, &sprite->color, sprite->color});
}

// Each tween belongs to the renderer whose colour it points at, and so ends with it.
void FlashColor::FlashColors() {
  for (const Target& target : targets) {
    Fade(target.renderer, target.color, flashTo, inDuration)
        .SetEase(flashInEase)
        .OnComplete([target, seconds = outDuration, ease = flashOutEase] {
          Fade(target.renderer, target.color, target.original, seconds).SetEase(ease);
        });
  }
}

} // namespace Ferrowin
