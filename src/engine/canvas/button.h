#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/actions.h"

namespace Engine {

/// Makes its object's rectangle a button. It looks squeezed while it is held, and dull while it doesn't
/// respond.
class Button : public CanvasElement, public IPressHandler {
 public:
  bool interactable = true;
  /// Raised after the calls that content has bound.
  Event<> clicked;

  void SetInteractable(bool value) { interactable = value; }
  bool IsInteractable() const override { return interactable && CanvasGroup::AllowInteraction(Object()); }

  /// Does what a click does.
  virtual void Click();

  void Arrange() override;
  void Affect(CanvasState& state) const override;

 protected:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override { held = IsInteractable(); }
  void OnPointerUp(const PointerEvent&) override { held = false; }
  void OnPointerExit(const PointerEvent&) override { held = false; }
  void OnPointerEnter(const PointerEvent&) override { held = IsInteractable(); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  Actions onClick;
  float pressedScale = 0.93f;
  Color disabledTint{0.85f, 0.85f, 0.9f};
  std::shared_ptr<Sprite> disabledSprite; ///< Takes the place of the picture of the object's own image.
  AUTHORED(Button, interactable, onClick, pressedScale, disabledTint, disabledSprite)

  bool held = false;
  float squeeze = 0; ///< 0 to 1.
};

} // namespace Engine
