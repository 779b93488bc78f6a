#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/line_renderer.h"
#include "services/input/input_events.h"

namespace Ferrowin {

/// Shows the stroke in progress as a line.
class SpawnDrawing : public Component {
 public:
  /// When a stroke's line goes. Whatever the mode, the current one goes when input is interrupted.
  enum class DestroyMode { OnInputRelease, OnInputStart, None };
  BOOST_DESCRIBE_NESTED_ENUM(DestroyMode, OnInputRelease, OnInputStart, None)

 protected:
  void OnStart() override;

 private:
  /// On a new object of its own.
  virtual LineRenderer& NewLine() const = 0;
  virtual Vec3 PositionOf(const OnInputArea& data) const = 0;

  void CreateLineRenderer();
  void DrawPositionGot(const OnInputArea& data);
  void DrawingEnded();
  void DestroyCurrentLineObject();

  std::shared_ptr<Material> _lineMaterial;
  float _lineThickness = 0.2f;
  DestroyMode _destroyMode = DestroyMode::OnInputRelease;
  AUTHORED(SpawnDrawing, _lineMaterial, _lineThickness, _destroyMode)

  Ref<LineRenderer> _currentLineRenderer;
};

/// Draws over a rectangle of the interface. The line's thickness is in pixels.
class SpawnDrawingInUI : public SpawnDrawing {
 public:
  /// With its aspect preserved, a wider drawing sits at the area's bottom and a narrower one in its middle.
  static Vec2 TransferToWantedArea(Vec2 positionDecimal, const RectTransform& showingArea,
                                   bool preserveAspect, float originalAreaXYRatio);

 private:
  void OnStart() override;
  LineRenderer& NewLine() const override;
  Vec3 PositionOf(const OnInputArea& data) const override;

  Ref<Canvas> _parentCanvas; // the first in this object's tree, if unset
  Ref<RectTransform> _showDrawingArea;
  bool _preserveAspect = true;
  AUTHORED(SpawnDrawingInUI, _parentCanvas, _showDrawingArea, _preserveAspect)
};

/// Draws in the world.
class SpawnDrawingInWorld : public SpawnDrawing {
 public:
  /// Before it is scaled, the drawing's longer side spans one unit.
  static Vec3 TransferToWantedArea(Vec3 spawnPosition, Vec3 spawnRotation, Vec3 spawnScale,
                                   Vec2 positionDecimal, float originalAreaXYRatio);

 private:
  LineRenderer& NewLine() const override;
  Vec3 PositionOf(const OnInputArea& data) const override;

  Vec3 _spawnPosition;
  Vec3 _spawnRotation; // degrees
  Vec3 _spawnScale{1};
  int _layer = 0;
  AUTHORED(SpawnDrawingInWorld, _spawnPosition, _spawnRotation, _spawnScale, _layer)
};

} // namespace Ferrowin
