#pragma once

#include "engine/base/event.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handlers.h"

namespace Engine {

/// A place to type, from a tap on it until a press elsewhere. Text is added and erased at its end.
class InputField : public CanvasElement, public IPressHandler {
 public:
  std::string text;
  Event<const std::string&> changed;

  bool IsFocused() const { return focused; }
  void Arrange() override;

 private:
  void OnPointerClick(const PointerEvent&) override { focused = true; }
  void OnDisable() override { focused = false; }
  void OnFrame() override;

  Ref<Label> label;
  Ref<SceneObject> placeholder; ///< Shown while there is no text and no focus.
  Ref<SceneObject> caret;       ///< A child of the label.
  bool multiline = false;
  int characterLimit = 500;
  AUTHORED(InputField, text, label, placeholder, caret, multiline, characterLimit)

  bool focused = false;
};

} // namespace Engine
