#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace Ferrowin {

/// Records a stroke that begins on this object, as fractions of a drawing area, and reports it point by point
/// and then whole. A stroke that leaves the area runs along its edge.
class DrawInput : public Component, public IPressHandler {
 public:
  struct InputInfo {
    Vec2 InputPosition; ///< In the camera's world units if there is one, or else in pixels.
    Vec2 DecimalOfInputArea;
  };

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  /// Drops the stroke in progress without a report.
  void StopTakingInput();

  InputInfo GetRestrictedInputInformation(const RectTransform& inputArea) const;

 private:
  void OnStart() override;
  void OnDisable() override { StopTakingInput(); }

  Routine ReceiveInput(InputInfo startInput, Ref<RectTransform> inputArea);

  Ref<Camera> _uiCamera;
  Ref<RectTransform> _drawingArea;
  float _minimumInputTravel = 0.1f; // between kept points, in the units of `InputPosition`
  AUTHORED(DrawInput, _uiCamera, _drawingArea, _minimumInputTravel)

  std::vector<Vec2> _inputPositionDecimals;
  RoutineHandle _receiveInput;
};

} // namespace Ferrowin
