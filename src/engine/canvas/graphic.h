#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

class Overlay;

/// Something that a canvas draws in its object's rectangle; one to an object.
class Graphic : public CanvasElement {
 public:
  Color color;
  /// Takes the pointer, for a handler further up or just to keep it from what lies behind.
  bool raycastTarget = false;

  virtual void Draw(Overlay& overlay, Color tint) = 0;
  /// Draws what shows of it in the bars around the picture, which for most is nothing.
  virtual void DrawBars(Overlay& /*overlay*/, Color /*tint*/) {}
  /// Whether the pointer hits at a point of the rectangle.
  virtual bool IsSolidAt(Vec2 /*local*/) const { return true; }

 private:
  AUTHORED(Graphic, color, raycastTarget)
};

} // namespace Engine
