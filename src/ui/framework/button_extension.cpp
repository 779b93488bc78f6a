/*
 * Swaps a button's look as the pointer comes and goes, and passes on a release that counts.
 */
#include "ui/framework/button_extension.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ButtonExtension);

void PressableButton::OnPointerUp(const PointerEvent& event) {
  // Worked out first, because the next call clears the flag.
  const bool acts = pointerOnRange && !event.dragged;
  SetPointerOnRange(false);
  if (acts) OnReleased();
}

void PressableButton::SetPointerOnRange(bool value) {
  pointerOnRange = value;
  value ? PressedButtonGraphics() : NormalButtonGraphics();
}

void PressableButton::SetLook(Vec2 scale, const std::shared_ptr<Sprite>& sprite, Color color,
                              float textDrop) {
  if (buttonTransform) buttonTransform->SetLocalScale({scale, 0});
  // A drop of 15 gives a top offset of -15, and 0 puts it back.
  if (buttonTextTransform) buttonTextTransform->SetOffsetMax({buttonTextTransform->OffsetMax().x, -textDrop});
  if (!buttonGraphics) return;
  // A state without a sprite keeps the one that is showing.
  if (sprite) buttonGraphics->sprite = sprite;
  buttonGraphics->color = color;
}

} // namespace Ferrowin
