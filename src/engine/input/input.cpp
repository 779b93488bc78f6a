#include "engine/input/input.h"

#include <algorithm>
#include <vector>

namespace Engine::Input {
namespace {

using Keys = std::vector<std::string>;

std::vector<RawEvent> queue;
Touch pointer{.id = kMouse};
std::vector<Touch> touches;
float wheel = 0;
Keys pressedKeys, heldKeys, typedKeys;
std::string typedText;

bool Contains(const Keys& keys, std::string_view key) { return std::ranges::find(keys, key) != keys.end(); }

// Each answers false for an event that has to wait for the next frame.

/// A tap shorter than a frame still shows as a press, where it happened, and then a release.
bool Apply(const PointerEvent& event) {
  auto touch = std::ranges::find(touches, event.id, &Touch::id);
  if (touch == touches.end()) {
    if (touches.empty()) pointer = {.id = event.id, .position = event.position};
    if (event.kind != PointerEvent::Kind::Press) return true;
    touch =
        touches.insert(touch, {.id = event.id, .position = event.position, .pressed = true, .held = true});
  } else if (touch->pressed || touch->released) {
    return false;
  } else {
    touch->moved += event.position - touch->position;
    touch->position = event.position;
    touch->released = event.kind == PointerEvent::Kind::Release;
    touch->held = !touch->released;
  }
  if (touch->id == pointer.id) pointer = *touch;
  return true;
}

bool Apply(const WheelEvent& event) {
  wheel += event.notches;
  return true;
}

bool Apply(const KeyEvent& event) {
  if (!event.down) {
    std::erase(heldKeys, event.key);
    return true;
  }
  // Keys and text are reported apart, so an edit key waits for the text before it.
  if (Contains(typedKeys, event.key) || !typedText.empty()) return false;
  typedKeys.push_back(event.key);
  if (Contains(heldKeys, event.key)) return true;
  heldKeys.push_back(event.key);
  pressedKeys.push_back(event.key);
  return true;
}

bool Apply(const TextEvent& event) {
  typedText += event.text;
  return true;
}

void Age(Touch& touch) { touch = {.id = touch.id, .position = touch.position, .held = touch.held}; }

} // namespace

const Touch& Pointer() { return pointer; }
std::span<const Touch> Touches() { return touches; }
float Wheel() { return wheel; }
bool KeyPressed(std::string_view key) { return Contains(pressedKeys, key); }
bool KeyHeld(std::string_view key) { return Contains(heldKeys, key); }
bool KeyTyped(std::string_view key) { return Contains(typedKeys, key); }
const std::string& TypedText() { return typedText; }

void Feed(RawEvent event) { queue.push_back(std::move(event)); }

void BeginFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.released; });
  std::ranges::for_each(touches, Age);
  Age(pointer);
  wheel = 0;
  pressedKeys.clear();
  typedKeys.clear();
  typedText.clear();

  auto next = queue.begin();
  while (next != queue.end() && std::visit([](const auto& event) { return Apply(event); }, *next)) ++next;
  queue.erase(queue.begin(), next);
}

} // namespace Engine::Input
