/*
 * Converts the canvas's safe area from pixels to fractions of its size and sets them as anchors.
 */
#include "ui/framework/canvas_helper.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(CanvasHelperBehavior);

void CanvasHelper::ApplySafeArea(const Canvas& canvas, RectTransform& rectTransform) const {
  // On a canvas of 1000 by 2000, a safe area from (0, 100) to (1000, 1900) gives the anchors (0,
  // 0.05) and (1, 0.95).
  const Vec2 size = canvas.PixelRect().Size();
  rectTransform.SetAnchors(canvas.SafeArea().min / size, canvas.SafeArea().max / size);
}

void CanvasHelperBehavior::OnCreate() {
  if (!_parentCanvas) _parentCanvas = Object().Root().GetComponentInChildren<Canvas>();
  if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
  if (!_parentCanvas || !_rectTransform) return Log::Error("Canvas or Rect Transform null!");
  _canvasHelper.ApplySafeArea(*_parentCanvas, *_rectTransform);
}

} // namespace Ferrowin
