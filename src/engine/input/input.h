#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/math.h"

/// The fingers, the mouse and the keys, as of this frame. Positions are screen pixels from the bottom left.
namespace Engine::Input {

/// A finger, or the mouse while its left button is down. One is never both pressed and released in a frame.
struct Touch {
  int64_t id = 0;
  Vec2 position;
  Vec2 moved; ///< Since the last frame.
  bool pressed = false;
  bool held = false; ///< Also in the frame of the press, but not in that of the release.
  bool released = false;
};

inline constexpr int64_t kMouse = -1;

/// The first finger down, or the mouse. It keeps its position when nothing is pressed.
const Touch& Pointer();
/// All that are held, or were released in this frame.
std::span<const Touch> Touches();
/// Notches turned in this frame; away from the player is positive.
float Wheel();

/// Keys go by their printed names: "A", "1", "Space", "F1", "Escape", "Return", "Backspace".
bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);
/// Pressed, or repeated by being held.
bool KeyTyped(std::string_view key);
/// UTF-8 typed in this frame.
const std::string& TypedText();

struct PointerEvent {
  enum class Kind { Press, Move, Release };
  Kind kind;
  Vec2 position;
  int64_t id = kMouse;
};
struct WheelEvent {
  float notches;
};
struct KeyEvent {
  std::string key;
  bool down;
};
struct TextEvent {
  std::string text;
};
using RawEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// Queues an event from the platform, a script or a test.
void Feed(RawEvent event);
/// For the frame loop: takes in the queued events.
void BeginFrame();

} // namespace Engine::Input
