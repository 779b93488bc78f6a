/*
 * Draws the current drag as a two-point line with a marker at either end. The start of a drag
 * shows the parts and puts both ends under the pointer, updates move the far end and turn the
 * markers, and the end hides everything. Pixels are projected onto the plane of the object
 * concerned.
 */
#include "services/drawing/show_slice_ui.h"

#include "core/events/event_manager.h"
#include "engine/canvas/canvas_line.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ShowSliceUI);

void ShowSliceUI::OnStart() {
  // The defaults are filled in before the handlers are connected, since those use the canvas and
  // the rectangle without a check.
  if (!_parentCanvas) _parentCanvas = Object().Root().GetComponentInChildren<Canvas>();
  if (!_uiCamera) _uiCamera = Camera::Main();
  if (!_thisRect) _thisRect = GetComponent<RectTransform>();
  Bus().Connect(this, HANDLER(ShowSliceUI::EnableSliceUI));
  Bus().Connect(this, HANDLER(ShowSliceUI::UpdateSliceUI));
  Bus().Connect(this, HANDLER(ShowSliceUI::DisableSliceUI));
}

void ShowSliceUI::EnableSliceUI(const OnDragInputStart& data) {
  _startPosition = data.InputPoint;
  SetShown(true);
  PlaceMarker(_startPoint, data.InputPoint);
  PlaceMarker(_endPoint, data.InputPoint);
  // Replaces what the last drag left, so the line starts with no length.
  if (_line) _line->positions.assign(2, LinePoint(data.InputPoint));
}

void ShowSliceUI::UpdateSliceUI(const OnDragInputUpdate& data) {
  // An angle of 90 gives no turn, so a marker's own up direction follows the drag.
  const Quat along = Euler(0, 0, AngleOf(data.InputPoint - _startPosition) - 90);
  for (const auto& marker : {_startPoint, _endPoint}) {
    if (marker) marker->Object().SetRotation(along);
  }
  PlaceMarker(_endPoint, data.InputPoint);
  if (_line && !_line->positions.empty()) _line->positions.back() = LinePoint(data.InputPoint);
}

void ShowSliceUI::SetShown(bool shown) {
  for (const auto& part : std::initializer_list<Ref<Component>>{_startPoint, _endPoint, _line}) {
    if (part) part->Object().SetActive(shown);
  }
}

void ShowSliceUI::PlaceMarker(const Ref<RectTransform>& marker, Vec2 pixel) const {
  if (!marker) return;
  const SceneObject& frame = _thisRect->Object();
  marker->SetAnchoredPosition(frame.ToLocal(ScreenToPlaneOf(frame, pixel, _uiCamera.Get())));
}

Vec3 ShowSliceUI::LinePoint(Vec2 pixel) const {
  // Smaller z is nearer the viewer here, so a negative gap puts the line before the canvas.
  const float gap = _showLineFrontOfEverything ? -CanvasLine::kGap : CanvasLine::kGap;
  return {Vec2(ScreenToPlaneOf(_line->Object(), pixel, _uiCamera.Get())),
          _parentCanvas->Object().Position().z + gap};
}

} // namespace Ferrowin
