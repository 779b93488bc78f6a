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
  /// Whether it goes on past the screen's edges to the window's, which `DrawBars` then draws. What does not
  /// is drawn in the bars beside the picture only where it reaches past the screen's side.
  virtual bool FillsBars() const { return false; }
  virtual void DrawBars(Overlay& /*overlay*/, Color /*tint*/) {}
  /// Whether the pointer hits at a point of the rectangle.
  virtual bool IsSolidAt(Vec2 /*local*/) const { return true; }

 private:
  AUTHORED(Graphic, color, raycastTarget)
};

} // namespace Engine
