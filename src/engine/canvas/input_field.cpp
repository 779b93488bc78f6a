/*
 * Edits a string at its end from each frame's pointer and keyboard state. A click gives focus;
 * while it lasts, `OnFrame` builds an edited copy, trims it to the limit and stores it. `Arrange`
 * then hands the text to the label and puts the caret where the label's layout ends.
 */
#include "engine/canvas/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Removes a whole UTF-8 character, not a byte. For "é", bytes C3 A9, the loop drops A9 and the
// last line drops C3.
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

} // namespace

REGISTER_TYPE(InputField);

void InputField::OnFrame() {
  const Input::Touch& pointer = Input::Pointer();
  if (pointer.pressed && !ScreenBounds(Object()).Contains(pointer.position)) focused = false;
  if (focused) {
    std::string edited = text + Input::TypedText();
    if (Input::KeyTyped("Backspace")) EraseLastCharacter(edited);
    if (Input::KeyTyped("Return") && multiline) edited += '\n';
    if (Input::KeyTyped("Return") && !multiline) focused = false;
    while (std::ranges::count_if(edited, StartsCharacter) > characterLimit) EraseLastCharacter(edited);
    // `text` already holds the new value when the handlers run, and a frame that leaves it as it
    // was raises no event.
    if (std::exchange(text, edited) != edited) changed(text);
  }
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (caret) caret->SetActive(focused && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::Arrange() {
  if (!label) return;
  label->text = text;
  label->richText = false;
  label->wrap = multiline;
  if (caret) caret->SetLocalPosition({label->Laid().end, 0});
}

} // namespace Engine
