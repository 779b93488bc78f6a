/*
 * Follows the pointer from press to release and publishes the stroke. A press announces the start,
 * sends the first point and starts a routine that samples the pointer once a frame; a release
 * announces the end, sends the whole stroke and resets. An interruption or disabling stops the
 * routine and empties the list.
 */
#include "services/input/draw_input.h"

#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "services/input/stroke_interruptions.h"

namespace Ferrowin {
namespace {

float AspectOf(const RectTransform& area) { return area.Width() / area.Height(); }

} // namespace

REGISTER_TYPE(DrawInput, StopTakingInput);

void DrawInput::OnStart() { ConnectStrokeInterruptions(this, HANDLER(DrawInput::StopTakingInput)); }

void DrawInput::OnPointerDown(const PointerEvent&) {
  const InputInfo info = GetRestrictedInputInformation(*_drawingArea);
  // Goes out before the first point, so that a listener such as SpawnDrawing has a line to add it
  // to.
  Bus().SendEnum(GenericInputEvents::InputStarted);
  Bus().Send(OnInputArea{info.DecimalOfInputArea, AspectOf(*_drawingArea)});
  _receiveInput = StartRoutine(ReceiveInput(info, _drawingArea));
}

void DrawInput::OnPointerUp(const PointerEvent&) {
  Bus().SendEnum(GenericInputEvents::InputEnded);
  // The list is empty if the stroke was interrupted, and then no whole stroke is reported.
  if (!_inputPositionDecimals.empty()) {
    Bus().Send(OnDrawInputEnd{_inputPositionDecimals, AspectOf(*_drawingArea)});
  }
  StopTakingInput();
}

void DrawInput::StopTakingInput() {
  _receiveInput.Stop();
  _inputPositionDecimals.clear();
}

DrawInput::InputInfo DrawInput::GetRestrictedInputInformation(const RectTransform& inputArea) const {
  const Rect area = ScreenBounds(inputArea.Object());
  // In an area from (100, 100) to (300, 200), a pointer at (350, 150) counts as (300, 150), which
  // is the fraction (1, 0.5).
  const Vec2 pixel = glm::clamp(Input::Pointer().position, area.min, area.max);
  return {_uiCamera ? Vec2(_uiCamera->ScreenToWorldPoint({pixel, 1})) : pixel,
          (pixel - area.min) / area.Size()};
}

Routine DrawInput::ReceiveInput(InputInfo startInput, Ref<RectTransform> inputArea) {
  _inputPositionDecimals = {startInput.DecimalOfInputArea};
  Vec2 last = startInput.InputPosition;
  for (float travelled = 0;; co_await NextFrame()) {
    const InputInfo info = GetRestrictedInputInformation(*inputArea);
    // Adds up the path from frame to frame, not the straight distance from the last kept point, so
    // slow movement still counts.
    travelled += glm::distance(std::exchange(last, info.InputPosition), info.InputPosition);
    if (travelled <= _minimumInputTravel) continue;
    travelled = 0;
    _inputPositionDecimals.push_back(info.DecimalOfInputArea);
    Bus().Send(OnInputArea{info.DecimalOfInputArea, AspectOf(*inputArea)});
  }
}

} // namespace Ferrowin
