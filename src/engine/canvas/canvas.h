#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

class Camera;

/// A layer of interface over the picture. A root canvas covers the screen and is scaled so that the reference
/// size just fits; world positions below it are screen pixels. Objects are drawn parents first, in order.
///
/// A canvas inside another can sort its objects apart from their surroundings. A disabled canvas hides them.
class Canvas : public CanvasElement {
 public:
  Vec2 referenceSize{1080, 1920};
  int sortingOrder = 0; ///< Higher is in front.
  bool overrideSorting = false;

  bool IsRoot() const;
  /// Pixels for each unit.
  float ScaleFactor() const;
  Rect PixelRect() const;
  /// The pixels that no notch or rounded corner covers, which in a window is all of them.
  Rect SafeArea() const { return safeArea().value_or(PixelRect()); }
  /// For a platform that has such things to set, for the run.
  static std::optional<Rect>& safeArea();
  /// The camera that turns world positions into screen points for this canvas.
  Camera* WorldCamera() const;

  /// Follows the screen's size, if this is a root.
  void Fit();
  void Affect(CanvasState& state) const override;

  static const std::vector<Canvas*>& Running();

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(Canvas, referenceSize, sortingOrder, overrideSorting)
};

} // namespace Engine
