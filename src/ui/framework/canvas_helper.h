#pragma once

#include "engine/canvas/canvas.h"

namespace Ferrowin {

class ICanvasHelper {
 public:
  virtual ~ICanvasHelper() = default;
  /// Anchors the rectangle to the part of the canvas that no notch or rounded corner covers.
  virtual void ApplySafeArea(const Canvas& canvas, RectTransform& rectTransform) const = 0;
};

class CanvasHelper final : public ICanvasHelper {
 public:
  void ApplySafeArea(const Canvas& canvas, RectTransform& rectTransform) const override;
};

/// Fits a rectangle into the safe area, once, when it is created.
class CanvasHelperBehavior : public Component {
 private:
  void OnCreate() override;

  Ref<Canvas> _parentCanvas;         ///< The first from the root down, when unset.
  Ref<RectTransform> _rectTransform; ///< The object's own, when unset.
  AUTHORED(CanvasHelperBehavior, _parentCanvas, _rectTransform)

  CanvasHelper _canvasHelper;
};

} // namespace Ferrowin
