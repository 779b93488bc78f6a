#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "services/input/input_events.h"

namespace Ferrowin {

/// Shows a line from where a drag began to the finger, with a marker at each end that points along it.
/// The line and the markers are each optional; a line on a canvas is a `CanvasLine`.
class ShowSliceUI : public Component {
 private:
  void OnStart() override;

  void EnableSliceUI(const OnDragInputStart& data);
  void UpdateSliceUI(const OnDragInputUpdate& data);
  void DisableSliceUI(const OnDragInputEnd&) { SetShown(false); }

  void SetShown(bool shown);
  void PlaceMarker(const Ref<RectTransform>& marker, Vec2 pixel) const;
  Vec3 LinePoint(Vec2 pixel) const;

  Ref<Canvas> _parentCanvas;    // the first in this object's tree, if unset
  Ref<Camera> _uiCamera;        // the main camera, if unset
  Ref<RectTransform> _thisRect; // this object's, if unset
  Ref<RectTransform> _startPoint;
  Ref<RectTransform> _endPoint;
  Ref<LineRenderer> _line;
  bool _showLineFrontOfEverything = false;
  AUTHORED(ShowSliceUI, _parentCanvas, _uiCamera, _thisRect, _startPoint, _endPoint, _line,
           _showLineFrontOfEverything)

  Vec2 _startPosition;
};

} // namespace Ferrowin
