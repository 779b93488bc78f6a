/*
 * Feeds the pointer's events into one flag, which picks the look and decides whether a release
 * counts. Press and enter set it, exit clears it, and release reads it before clearing it. A press
 * that slides off and is let go there therefore does nothing.
 */
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/actions.h"

namespace Ferrowin {

/// A button with a pressed look of its own, which acts only when it is released under the pointer.
class PressableButton : public Component, public IPressHandler {
 public:
  void NormalButtonGraphics() { SetLook(normalScale, normalSprite, normalColor, 0); }
  void PressedButtonGraphics() {
    SetLook(pressedScale, pressedSprite, pressedColor, moveTextDownwardsAmount);
  }

 protected:
  // An override has to call this one, or the button starts with whatever look its objects were
  // authored with.
  void OnCreate() override { NormalButtonGraphics(); }
  // Comes last in a release, when the flag is already cleared and the normal look is back.
  virtual void OnReleased() = 0;

 private:
  void OnPointerDown(const PointerEvent&) override { SetPointerOnRange(true); }
  void OnPointerEnter(const PointerEvent&) override { SetPointerOnRange(true); }
  void OnPointerExit(const PointerEvent&) override { SetPointerOnRange(false); }
  void OnPointerUp(const PointerEvent& event) override;
  void SetPointerOnRange(bool value);
  void SetLook(Vec2 scale, const std::shared_ptr<Sprite>& sprite, Color color, float textDrop);

  // Each of these three may be unset; SetLook then skips that part of the look.
  Ref<SceneObject> buttonTransform;
  Ref<UIImage> buttonGraphics;
  Ref<RectTransform> buttonTextTransform;
  std::shared_ptr<Sprite> normalSprite;
  std::shared_ptr<Sprite> pressedSprite;
  Color normalColor = Color::White();
  Color pressedColor{0.5f, 0.5f, 0.5f};
  float moveTextDownwardsAmount = 15;
  Vec2 normalScale{1};
  Vec2 pressedScale{1};
  AUTHORED(PressableButton, buttonTransform, buttonGraphics, buttonTextTransform, normalSprite, pressedSprite,
           normalColor, pressedColor, moveTextDownwardsAmount, normalScale, pressedScale)

  bool pointerOnRange = false;
};

/// One whose release makes the calls that content has bound.
class ButtonExtension : public PressableButton {
 private:
  void OnReleased() override { onPointerUp.Invoke(); }

  Actions onPointerUp;
  AUTHORED(ButtonExtension, onPointerUp)
};

} // namespace Ferrowin
