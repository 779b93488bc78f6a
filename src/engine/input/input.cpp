#include "engine/input/input.h"

#include <algorithm>
#include <vector>
#include "engine/base/run.h"

namespace Engine::Input {
namespace {

using Keys = std::vector<std::string>;

struct State {
  std::vector<RawEvent> queue;
  Touch pointer{.id = kMouse};
  std::vector<Touch> touches;
  float wheel = 0;
  Keys pressedKeys, heldKeys, typedKeys;
  std::string typedText;
};

// The run's.
State& Current() { return RunState<State>(); }

bool Contains(const Keys& keys, std::string_view key) { return std::ranges::find(keys, key) != keys.end(); }

// Each answers false for an event that has to wait for the next frame.

/// A tap shorter than a frame still shows as a press, where it happened, and then a release.
bool Apply(const PointerEvent& event) {
  auto touch = std::ranges::find(Current().touches, event.id, &Touch::id);
  if (touch == Current().touches.end()) {
    if (Current().touches.empty()) Current().pointer = {.id = event.id, .position = event.position};
    if (event.kind != PointerEvent::Kind::Press) return true;
    touch = Current().touches.insert(
        touch, {.id = event.id, .position = event.position, .pressed = true, .held = true});
  } else if (touch->pressed || touch->released) {
    return false;
  } else {
    touch->moved += event.position - touch->position;
    touch->position = event.position;
    touch->released = event.kind == PointerEvent::Kind::Release;
    touch->held = !touch->released;
  }
  if (touch->id == Current().pointer.id) Current().pointer = *touch;
  return true;
}

bool Apply(const WheelEvent& event) {
  Current().wheel += event.notches;
  return true;
}

bool Apply(const KeyEvent& event) {
  if (!event.down) {
    std::erase(Current().heldKeys, event.key);
    return true;
  }
  // Keys and text are reported apart, so an edit key waits for the text before it.
  if (Contains(Current().typedKeys, event.key) || !Current().typedText.empty()) return false;
  Current().typedKeys.push_back(event.key);
  if (Contains(Current().heldKeys, event.key)) return true;
  Current().heldKeys.push_back(event.key);
  Current().pressedKeys.push_back(event.key);
  return true;
}

bool Apply(const TextEvent& event) {
  Current().typedText += event.text;
  return true;
}

void Age(Touch& touch) { touch = {.id = touch.id, .position = touch.position, .held = touch.held}; }

} // namespace

const Touch& Pointer() { return Current().pointer; }
std::span<const Touch> Touches() { return Current().touches; }
float Wheel() { return Current().wheel; }
bool KeyPressed(std::string_view key) { return Contains(Current().pressedKeys, key); }
bool KeyHeld(std::string_view key) { return Contains(Current().heldKeys, key); }
bool KeyTyped(std::string_view key) { return Contains(Current().typedKeys, key); }
const std::string& TypedText() { return Current().typedText; }

void Feed(RawEvent event) { Current().queue.push_back(std::move(event)); }

void BeginFrame() {
  std::erase_if(Current().touches, [](const Touch& touch) { return touch.released; });
  std::ranges::for_each(Current().touches, Age);
  Age(Current().pointer);
  Current().wheel = 0;
  Current().pressedKeys.clear();
  Current().typedKeys.clear();
  Current().typedText.clear();

  auto next = Current().queue.begin();
  while (next != Current().queue.end() && std::visit([](const auto& event) { return Apply(event); }, *next))
    ++next;
  Current().queue.erase(Current().queue.begin(), next);
}

} // namespace Engine::Input
