/*
 * Follows one press at a time and tells the objects under it what happens. `Dispatch` starts a
 * `Gesture` at the press, moves it while the pointer is held and ends it at the release. The
 * gesture fixes its receivers at the start, and decides on the way whether it is a click or a
 * drag. The wheel is handled apart from it, by walking up from the object that was hit.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/base/run.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/input/input.h"

namespace Engine::PointerRouter {
namespace {

constexpr float kDragThreshold = 10; // pixels

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  if (!object) return;
  // Goes through a copy, since a handler may change the object's components. Whether a component
  // runs is asked just before its turn, so one that an earlier handler stopped is left out.
  for (Component* component : std::vector(object->Components())) {
    auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
    if (handler) Log::Guarded([&] { (handler->*method)(event); });
  }
}

/// One press, from down to up.
class Gesture {
 public:
  explicit Gesture(Vec2 position) : event{position, {}, position} {}

  void Begin() {
    SceneObject* hit = Canvases::HitTest(event.position);
    onInterface = hit != nullptr;
    // The two receivers are looked up separately and can differ: a button inside a scrolling list
    // takes the press while the list stands ready for the drag.
    pressed = ReceiverOf<IPressHandler>(hit);
    draggable = ReceiverOf<IDragHandler>(hit);
    Tell(pressed, &IPressHandler::OnPointerDown, event);
    Tell(draggable, &IDragHandler::OnPotentialDrag, event);
  }

  void Move(Vec2 position) {
    if (position == event.position) return;
    event.delta = position - std::exchange(event.position, position);
    // Measured from the press and not from the last event, so slow movement adds up to a drag too.
    if (draggable && !event.dragged && glm::distance(position, event.pressPosition) >= kDragThreshold)
      BeginDrag();
    Tell(event.dragged, &IDragHandler::OnDrag, event);
    if (!pressed) return;
    const bool over = IsOverPressed();
    // Reports crossings alone. `inside` starts as true because the press itself was on the object.
    if (std::exchange(inside, over) == over) return;
    Tell(pressed, over ? &IPressHandler::OnPointerEnter : &IPressHandler::OnPointerExit, event);
  }

  void End() {
    // Settled before any handler runs, as `OnPointerUp` may move or hide what lies under the
    // pointer.
    const bool clicked = pressed && !event.dragged && IsOverPressed();
    Tell(pressed, &IPressHandler::OnPointerUp, event);
    if (clicked) Tell(pressed, &IPressHandler::OnPointerClick, event);
    if (!event.dragged) return;
    Tell(ReceiverOf<IDropHandler>(Canvases::HitTest(event.position)), &IDropHandler::OnDrop, event);
    Tell(event.dragged, &IDragHandler::OnEndDrag, event);
  }

  bool onInterface = false;

 private:
  void BeginDrag() {
    event.dragged = draggable;
    // The delta covers the way since the press, so the movement below the threshold isn't lost.
    // `Move` sends the same delta with the `OnDrag` that follows.
    event.delta = event.position - event.pressPosition;
    // The drag takes the press away from another object, which gets its release now and no click
    // later. An object that has both roles stays pressed until `End`, where `dragged` rules out
    // the click.
    if (pressed != draggable) Tell(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, event);
    Tell(draggable, &IDragHandler::OnBeginDrag, event);
  }

  bool IsOverPressed() const {
    // Compares receivers rather than hits, so moving from a button onto its own label doesn't
    // count as leaving it.
    return pressed == ReceiverOf<IPressHandler>(Canvases::HitTest(event.position));
  }

  PointerEvent event;
  Ref<SceneObject> pressed;
  Ref<SceneObject> draggable;
  bool inside = true;
};

struct Pointing {
  std::optional<Gesture> gesture;
};

// The run's, so that a press held as one run ends is not part of the next.
Pointing& Current() { return RunState<Pointing>(); }

void TurnWheel(const PointerEvent& event) {
  for (SceneObject* object = Canvases::HitTest(event.position); object; object = object->Parent()) {
    auto* handler = RunningHandler<IWheelHandler>(*object);
    if (handler && handler->OnWheel(event)) return;
  }
}

} // namespace

bool PressBeganOnInterface() { return Current().gesture && Current().gesture->onInterface; }

void Dispatch() {
  const Input::Touch& pointer = Input::Pointer();
  if (pointer.pressed) {
    Current().gesture.emplace(pointer.position).Begin();
  } else if (Current().gesture && (pointer.held || pointer.released)) {
    Current().gesture->Move(pointer.position);
    if (pointer.released) Current().gesture->End();
  } else {
    // A finished gesture is dropped one frame after its release, so `PressBeganOnInterface` can
    // still answer during the frame of the release.
    Current().gesture.reset();
  }
  if (Input::Wheel() != 0) TurnWheel({.position = pointer.position, .wheel = Input::Wheel()});
}

} // namespace Engine::PointerRouter
