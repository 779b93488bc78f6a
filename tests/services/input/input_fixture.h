/*
 * Lets a test compare a whole exchange of input events with one string. The recorder registers a
 * fresh bus, listens to the input events on it and joins their descriptions with semicolons until
 * a test takes them. Build it before anything that reports to the bus, since its constructor puts
 * the bus in place.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/input/input.h"
#include "services/input/input_events.h"
#include "support/scene_test.h"

namespace Ferrowin {

/// Keeps the input layer's traffic as text. A report that repeats the one before is kept once.
class InputRecorder : public Entity {
 public:
  InputRecorder() {
    RegisterService<IEventManager>(std::make_shared<EventManager>());
    Bus().Connect(GenericInputEvents::InputStarted, this, [this] { Note("started"); });
    Bus().Connect(GenericInputEvents::InputEnded, this, [this] { Note("ended"); });
    Record<OnDragInputStart>([](auto r) { return "from " + Text(r.InputPoint); });
    Record<OnDragInputUpdate>([](auto r) { return "to " + Text(r.InputPoint); });
    Record<OnDragInputEnd>([](auto r) { return "drag " + Text(r.StartPoint) + " " + Text(r.EndPoint); });
    Record<OnInputArea>([](auto r) { return "at " + Text(r.DecimalOfInputArea); });
    Record<OnTapAndTimeInput>([](auto r) { return fmt::format("accuracy {:.1f}", r.Accuracy); });
    Record<OnDrawInputEnd>([](auto r) {
      return fmt::format("stroke of {} in {:.1f}", r.InputDecimals.size(), r.InputAreaXYRatio);
    });
    Record<OnInputDirection>([](auto r) {
      return fmt::format("{} {} {:.0f}", Text(r.InputOrigin), Text(r.Direction), r.InputLength);
    });
    Record<OnSwipeEnd>([](auto r) {
      return fmt::format("swipe {} {} {} {}", Text(r.StartPoint), Text(r.EndPoint), Text(r.Direction),
                         boost::describe::enum_to_string(r.EndDirection, "?"));
    });
  }

  /// What has come since the last call.
  std::string Take() {
    // Forgetting the last line lets the next case begin with the same report that ended this one.
    last.clear();
    return std::exchange(heard, {});
  }

 private:
  static std::string Text(Vec2 v) {
    // Rounding to hundredths hides small float errors. Adding 0 turns a negative zero into a plain
    // one, which would otherwise print as "-0".
    return fmt::format("{:g},{:g}", std::round(v.x * 100) / 100 + 0, std::round(v.y * 100) / 100 + 0);
  }
  template <class Event, class Describe>
  void Record(Describe describe) {
    Bus().Connect<Event>(this, [this, describe](const Event& record) { Note(describe(record)); });
  }
  void Note(const std::string& line) {
    // The exchange stores the new line and gives the one before in a single step, so a repeat is
    // compared with its direct forerunner only: "a", "a", "b", "a" is kept as "a; b; a".
    if (std::exchange(last, line) != line) heard += (heard.empty() ? "" : "; ") + line;
  }

  std::string heard, last;
};

/// Takes one finger other than the mouse down or up in the next frame.
inline void SecondFinger(Input::PointerEvent::Kind kind, Vec2 pixel) {
  // The id 7 keeps this finger apart from the pointer that the fixture moves, so both can be down
  // at once.
  Input::Feed(Input::PointerEvent{kind, pixel, 7});
}

} // namespace Ferrowin
