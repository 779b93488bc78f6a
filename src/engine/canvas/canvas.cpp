/*
 * Fits root canvases to the screen and keeps the list of enabled canvases that layout, painting
 * and hit tests start from. A canvas inside another takes its scale from the root.
 */
#include "engine/canvas/canvas.h"

#include "engine/base/run.h"
#include "engine/canvas/canvases.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

std::vector<Canvas*> canvases;

const Canvas* Outer(const Canvas& canvas) {
  const SceneObject* parent = canvas.Object().Parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

} // namespace

REGISTER_TYPE(Canvas);

std::optional<Rect>& Canvas::safeArea() {
  struct Insets {
    std::optional<Rect> safeArea;
  };
  return RunState<Insets>().safeArea;
}

const std::vector<Canvas*>& Canvas::Running() { return canvases; }

bool Canvas::IsRoot() const { return !Outer(*this); }

float Canvas::ScaleFactor() const {
  if (const Canvas* outer = Outer(*this)) return outer->ScaleFactor();
  const Vec2 ratio = PixelRect().Size() / referenceSize;
  // The smaller ratio lets the whole reference size fit: 1080 x 2400 pixels against 1080 x 1920
  // gives min(1, 1.25) = 1, and `Fit` makes the canvas 1080 x 2400 units.
  return std::min(ratio.x, ratio.y);
}

Rect Canvas::PixelRect() const { return {{}, Graphics::ScreenSize()}; }

Camera* Canvas::WorldCamera() const { return Camera::Main(); }

void Canvas::Fit() {
  if (!IsRoot()) return;
  Object().GetOrAddComponent<RectTransform>().SetSize(PixelRect().Size() / ScaleFactor());
  Object().SetLocalScale(Vec3(ScaleFactor()));
  Object().SetPosition2D(PixelRect().Center());
}

void Canvas::Affect(CanvasState& state) const {
  if (!overrideSorting && !IsRoot()) return;
  state.sortingOrder = sortingOrder;
  // A nested canvas with its own sorting thereby also escapes the masks above it.
  state.clip.reset();
}

void Canvas::OnEnable() {
  struct Painting {
    bool added = false;
  };
  // The flag lives in the run, so the painters are added once in each run, however many canvases
  // are enabled.
  if (!std::exchange(RunState<Painting>().added, true)) {
    Graphics::AddPainter(nullptr, 0, Canvases::Paint);
    Graphics::AddBarsPainter(nullptr, 0, Canvases::PaintBars);
  }
  canvases.push_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(canvases, this); }

} // namespace Engine
