/*
 * Keeps the run's touches, wheel, keys and text, which change only in BeginFrame. Feed just
 * queues; BeginFrame clears what belongs to a single frame, then applies queued events in order
 * until an Apply answers false, and leaves that event and those behind it for the next frame.
 */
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
  State& input = Current();
  auto touch = std::ranges::find(input.touches, event.id, &Touch::id);
  if (touch == input.touches.end()) {
    // With nothing down, the pointer follows moves too, such as those of a hovering mouse, and
    // takes the id of the event, so the first finger down becomes the pointer.
    if (input.touches.empty()) input.pointer = {.id = event.id, .position = event.position};
    if (event.kind != PointerEvent::Kind::Press) return true;
    touch = input.touches.insert(touch,
                                 {.id = event.id, .position = event.position, .pressed = true, .held = true});
  } else if (touch->pressed || touch->released) {
    // Press, move and release fed together show the press in this frame, and the move and the
    // release in the next.
    return false;
  } else {
    touch->moved += event.position - touch->position;
    touch->position = event.position;
    touch->released = event.kind == PointerEvent::Kind::Release;
    touch->held = !touch->released;
  }
  if (touch->id == input.pointer.id) input.pointer = *touch;
  return true;
}

bool Apply(const WheelEvent& event) {
  Current().wheel += event.notches;
  return true;
}

bool Apply(const KeyEvent& event) {
  State& input = Current();
  if (!event.down) {
    std::erase(input.heldKeys, event.key);
    return true;
  }
  // Keys and text are reported apart, so an edit key waits for the text before it.
  if (Contains(input.typedKeys, event.key) || !input.typedText.empty()) return false;
  input.typedKeys.push_back(event.key);
  // A repeat of a held key counts as typed but not as pressed.
  if (Contains(input.heldKeys, event.key)) return true;
  input.heldKeys.push_back(event.key);
  input.pressedKeys.push_back(event.key);
  return true;
}

bool Apply(const TextEvent& event) {
  Current().typedText += event.text;
  return true;
}

void Age(Touch& touch) { touch = {.id = touch.id, .position = touch.position, .held = touch.held}; }

} // namespace

const Touch& Pointer() { return Current().pointer; }
// The span holds until the next BeginFrame, which may move or erase the touches.
std::span<const Touch> Touches() { return Current().touches; }
float Wheel() { return Current().wheel; }
bool KeyPressed(std::string_view key) { return Contains(Current().pressedKeys, key); }
bool KeyHeld(std::string_view key) { return Contains(Current().heldKeys, key); }
bool KeyTyped(std::string_view key) { return Contains(Current().typedKeys, key); }
const std::string& TypedText() { return Current().typedText; }

void Feed(RawEvent event) { Current().queue.push_back(std::move(event)); }

void BeginFrame() {
  State& input = Current();
  std::erase_if(input.touches, [](const Touch& touch) { return touch.released; });
  std::ranges::for_each(input.touches, Age);
  Age(input.pointer);
  input.wheel = 0;
  input.pressedKeys.clear();
  input.typedKeys.clear();
  input.typedText.clear();

  // After the clearing above, the first queued event is always accepted, so a waiting queue moves
  // on in every frame. Stopping at the first refusal keeps the events in order.
  auto next = input.queue.begin();
  while (next != input.queue.end() && std::visit([](const auto& event) { return Apply(event); }, *next))
    ++next;
  input.queue.erase(input.queue.begin(), next);
}

} // namespace Engine::Input
