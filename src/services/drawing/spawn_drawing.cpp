/*
 * Grows a line while a stroke is being drawn. The base class creates a line when input starts,
 * appends a position for each reported point and destroys the line as the mode asks, while the
 * subclasses decide where the line lives and how a fraction of the input area maps to a position.
 * Points that arrive without a current line are dropped.
 */
#include "services/drawing/spawn_drawing.h"

#include "engine/canvas/canvas_line.h"
#include "engine/scene/registry.h"
#include "services/input/stroke_interruptions.h"

namespace Ferrowin {

REGISTER_TYPE(SpawnDrawing);
REGISTER_TYPE(SpawnDrawingInUI);
REGISTER_TYPE(SpawnDrawingInWorld);

void SpawnDrawing::OnStart() {
  ConnectStrokeInterruptions(this, HANDLER(SpawnDrawing::DestroyCurrentLineObject));
  Bus().Connect(GenericInputEvents::InputStarted, this, HANDLER(SpawnDrawing::CreateLineRenderer));
  Bus().Connect(GenericInputEvents::InputEnded, this, HANDLER(SpawnDrawing::DrawingEnded));
  Bus().Connect(this, HANDLER(SpawnDrawing::DrawPositionGot));
}

void SpawnDrawing::CreateLineRenderer() {
  // Has to run before the new line is stored, or the reference to the old one would be lost.
  if (_destroyMode == DestroyMode::OnInputStart) DestroyCurrentLineObject();
  LineRenderer& line = NewLine();
  line.material = _lineMaterial;
  line.startWidth = line.endWidth = _lineThickness;
  _currentLineRenderer = line;
}

void SpawnDrawing::DrawPositionGot(const OnInputArea& data) {
  if (_currentLineRenderer) _currentLineRenderer->positions.push_back(PositionOf(data));
}

void SpawnDrawing::DrawingEnded() {
  if (_destroyMode == DestroyMode::OnInputRelease) DestroyCurrentLineObject();
}

void SpawnDrawing::DestroyCurrentLineObject() {
  // Clears the reference before destroying, so a second call, such as an interruption after
  // release, does nothing.
  if (const auto line = std::exchange(_currentLineRenderer, nullptr)) Destroy(line->Object());
}

void SpawnDrawingInUI::OnStart() {
  // PositionOf reads the canvas unchecked, so it is found before the base class connects the
  // handlers.
  if (!_parentCanvas) _parentCanvas = Object().Root().GetComponentInChildren<Canvas>();
  SpawnDrawing::OnStart();
}

LineRenderer& SpawnDrawingInUI::NewLine() const {
  SceneObject& object = SceneObject::Create("Drawing UI");
  object.SetLayer(Layers::Index("UI"));
  return object.AddComponent<CanvasLine>();
}

Vec3 SpawnDrawingInUI::PositionOf(const OnInputArea& data) const {
  return {TransferToWantedArea(data.DecimalOfInputArea, *_showDrawingArea, _preserveAspect,
                               data.InputAreaXYRatio),
          _parentCanvas->Object().Position().z - CanvasLine::kGap};
}

Vec2 SpawnDrawingInUI::TransferToWantedArea(Vec2 positionDecimal, const RectTransform& showingArea,
                                            bool preserveAspect, float originalAreaXYRatio) {
  const Rect area = ScreenBounds(showingArea.Object());
  if (!preserveAspect) return PointIn(area, positionDecimal);
  // Fits the drawing inside the area. In an area of 200 by 100, a ratio of 1 gives a width of 100,
  // centred, and a ratio of 4 gives 200 by 50 at the bottom.
  const float width = std::min(area.Width(), area.Height() * originalAreaXYRatio);
  return Vec2(area.Center().x - width / 2, area.min.y) +
         Vec2(width, width / originalAreaXYRatio) * positionDecimal;
}

LineRenderer& SpawnDrawingInWorld::NewLine() const {
  SceneObject& object = SceneObject::Create("Drawing World");
  object.SetLayer(_layer);
  object.SetPosition(_spawnPosition);
  object.SetRotation(Euler(_spawnRotation));
  return object.AddComponent<LineRenderer>();
}

Vec3 SpawnDrawingInWorld::PositionOf(const OnInputArea& data) const {
  return TransferToWantedArea(_spawnPosition, _spawnRotation, _spawnScale, data.DecimalOfInputArea,
                              data.InputAreaXYRatio);
}

Vec3 SpawnDrawingInWorld::TransferToWantedArea(Vec3 spawnPosition, Vec3 spawnRotation, Vec3 spawnScale,
                                               Vec2 positionDecimal, float originalAreaXYRatio) {
  // A ratio of 2 gives (1, 0.5) and a ratio of 0.5 gives (0.5, 1).
  const Vec2 size = Vec2(originalAreaXYRatio, 1) / std::max(originalAreaXYRatio, 1.f);
  // Centres, scales, rotates and then moves, so the scale acts along the drawing's own axes and
  // the spawn position is its middle.
  return spawnPosition + Euler(spawnRotation) * (Vec3((positionDecimal - 0.5f) * size, 0) * spawnScale);
}

} // namespace Ferrowin
