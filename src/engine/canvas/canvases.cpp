/*
 * Lays out, paints and hit-tests the objects of all running root canvases. Painting and hit
 * testing share one flat list, rebuilt for each call, in which every object carries the state
 * gathered on the way down to it. Painters go through it from the back, and the pointer takes the
 * first hit from the front. Layout walks the tree instead, placing rectangles on the way down and
 * arranging elements on the way up.
 */
#include "engine/canvas/canvases.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/base/insertion_sort.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"

namespace Engine::Canvases {
namespace {

/// An object that is drawn, or takes the pointer, or both.
struct Item {
  SceneObject* object;
  Graphic* graphic;
  CanvasState state;
};

// `state` is passed by value, so what an object changes reaches those below it but not its
// siblings.
void Collect(SceneObject& object, CanvasState state, std::vector<Item>& items) {
  Graphic* graphic = nullptr;
  for (Component* component : object.Components()) {
    CanvasElement* element = component->AsCanvasElement();
    if (!element) continue;
    if (element->IsRunning()) {
      element->Affect(state);
      if (!graphic) graphic = dynamic_cast<Graphic*>(element);
    } else if (dynamic_cast<Canvas*>(element)) {
      // A canvas that isn't running hides its object and the whole subtree.
      return;
    }
  }
  items.push_back({&object, graphic, state});
  for (SceneObject* child : object.Children()) {
    if (child->IsActive()) Collect(*child, state, items);
  }
}

/// Valid until the next call.
const std::vector<Item>& BackToFront() {
  static std::vector<Item> items;
  items.clear();
  for (Canvas* canvas : Canvas::Running()) {
    if (canvas->IsRoot()) Collect(canvas->Object(), {}, items);
  }
  // Objects of equal order have to stay in tree order here, or parents would cover their children.
  InsertionSort(items, [](const Item& item) { return item.state.sortingOrder; });
  return items;
}

bool IsHit(const Item& item, Vec2 point) {
  const auto& [object, graphic, state] = item;
  if (!state.blocksPointer || (state.clip && !state.clip->Contains(point))) return false;
  if (!(graphic && graphic->raycastTarget) && !RunningHandler<IPointerHandler>(*object)) return false;
  // A scale of zero can't be inverted to find the local point.
  if (const Vec3 scale = object->WorldScale(); scale.x * scale.y == 0) return false;
  // Leaves out `state.shift` and `state.zoom`, so a squeezed button keeps its full area for the
  // pointer.
  const Vec2 local = object->ToLocal({point, 0});
  return RectTransform::AreaOf(*object).Contains(local) && (!graphic || graphic->IsSolidAt(local));
}

} // namespace

SceneObject* HitTest(Vec2 point) {
  if (!Rect{{}, Graphics::ScreenSize()}.Contains(point)) return nullptr;
  for (const Item& item : BackToFront() | std::views::reverse) {
    if (IsHit(item, point)) return item.object;
  }
  return nullptr;
}

void RebuildLayout(SceneObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) rect->Place();
  for (SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) RebuildLayout(*child);
  }
  // By index, since arranging may give the object a rectangle.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    CanvasElement* element = object.Components()[i]->AsCanvasElement();
    if (element && element->IsEnabled()) element->Arrange();
  }
}

void Layout() {
  for (Canvas* canvas : Canvas::Running()) {
    if (!canvas->IsRoot()) continue;
    // Comes first, so that the rectangles below are placed within the screen's current size.
    canvas->Fit();
    RebuildLayout(canvas->Object());
  }
}

void Paint(Overlay& overlay) {
  for (const auto& [object, graphic, state] : BackToFront()) {
    if (!graphic || state.tint.a <= 0) continue;
    if (state.clip && !state.clip->Overlaps(ScreenBounds(*object))) continue;
    overlay.SetClip(state.clip);
    // Shift and zoom come after the world matrix, so they act in screen pixels.
    overlay.SetTransform(Compose({state.shift, 0}, {}, Vec3(state.zoom)) * object->WorldMatrix());
    graphic->Draw(overlay, state.tint);
  }
  overlay.SetClip(std::nullopt);
  overlay.SetTransform(Mat4(1));
}

void PaintBars(Overlay& overlay) {
  const Rect picture = overlay.Picture();
  const Mat4 toBars = Compose({picture.min, 0}, {}, Vec3(1));
  // Beside the picture, what is drawn past its side goes on into the bars as far as the window's edge. Above
  // and below it only what fills the bars does.
  const bool beside = picture.Width() < overlay.Size().x;
  const std::array sides{Rect{{0, 0}, {picture.min.x, overlay.Size().y}},
                         Rect{{picture.max.x, 0}, overlay.Size()}};
  const Vec2 screen = picture.Size();
  for (const auto& [object, graphic, state] : BackToFront()) {
    // What a clip holds stays inside the screen.
    if (!graphic || state.tint.a <= 0 || state.clip) continue;
    const Mat4 toScreen = Compose({state.shift, 0}, {}, Vec3(state.zoom)) * object->WorldMatrix();
    overlay.SetTransform(toBars * toScreen);
    if (graphic->FillsBars()) {
      graphic->DrawBars(overlay, state.tint);
      continue;
    }
    if (!beside) continue;
    const Rect area = RectTransform::AreaOf(*object);
    // Starts inside out, so that the first corner sets both ends. All four are needed, since the
    // object may be rotated.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner :
         {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)})
      bounds = bounds.Including(Vec2(toScreen * Vec4(corner, 0, 1)));
    for (size_t side = 0; side < sides.size(); ++side) {
      // On a screen 1080 wide, bounds from -20 to 500 are drawn in the left bar and skipped for
      // the right.
      if (side == 0 ? bounds.min.x >= 0 : bounds.max.x <= screen.x) continue;
      overlay.SetClip(sides[side]);
      graphic->Draw(overlay, state.tint);
    }
    overlay.SetClip(std::nullopt);
  }
  overlay.SetTransform(Mat4(1));
}

} // namespace Engine::Canvases
