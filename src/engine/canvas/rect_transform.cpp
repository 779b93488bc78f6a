/*
 * Works out rectangles from anchors in the parent's rectangle, and moves objects to keep to them.
 * `Area` gives the box around the pivot, and `Place` puts the pivot where the anchors want it. The
 * setters change a field and end in `Place`, which passes a change of size down the tree. The link
 * between them is `origin`, the anchor point that the object's current position is based on.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/scene/registry.h"

namespace Engine {
namespace {

[[maybe_unused]] const bool kRegistered = Registry::Add(DescribeType<RectTransform>("Rect", {}));

void PlaceBelow(const SceneObject& object) {
  for (SceneObject* child : object.Children()) {
    auto* rect = child->GetComponent<RectTransform>();
    // Objects without a rectangle are passed through, because those below them are anchored in the
    // nearest rectangle above.
    rect ? rect->Place() : PlaceBelow(*child);
  }
}

} // namespace

void Anchor::Read(const Value& value, SceneObject*) {
  static const std::map<std::string, Rect> kNamed{
      {"top_left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"top_right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
      {"bottom_left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
      {"bottom_right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
      {"top_edge", {{0, 1}, {1, 1}}},           {"bottom_edge", {{0, 0}, {1, 0}}},
      {"left_edge", {{0, 0}, {0, 1}}},          {"right_edge", {{1, 0}, {1, 1}}},
      {"row", {{0, 0.5f}, {1, 0.5f}}},          {"column", {{0.5f, 0}, {0.5f, 1}}},
  };
  if (value.IsString() && !kNamed.contains(value.AsString())) Authored::ThrowUnknown(value, "anchor");
  const Rect box = value.IsString() ? kNamed.at(value.AsString()) : Authored::ReadAs<Rect>(value);
  min = box.min;
  max = box.max;
}

void RectTransform::OnAuthor(Value& object, std::string_view key) {
  Value& fields = *object.Find(key);
  // With a size alone, the anchor keeps its default, the centre point.
  if (!fields.Find("anchor") && !fields.Find("size")) fields.Set("anchor", "fill");
}

Rect RectTransform::AreaOf(const SceneObject& object) {
  const auto* rect = object.GetComponentInParent<RectTransform>();
  return rect ? rect->Area() : Rect();
}

Rect RectTransform::AnchorBox() const {
  const Rect outer = Object().Parent() ? AreaOf(*Object().Parent()) : Rect();
  return {PointIn(outer, anchor.min) + Vec2(margin.x, margin.y),
          PointIn(outer, anchor.max) - Vec2(margin.z, margin.w)};
}

Rect RectTransform::Area() const {
  // A point anchor needs nothing of the parent, which keeps most of these queries from climbing the tree.
  const Vec2 extent = size + (anchor.min == anchor.max && margin == Vec4() ? Vec2() : AnchorBox().Size());
  // An extent of (200, 100) with a pivot of (0.5, 0) reaches from (-100, 0) to (100, 100).
  return {-extent * pivot, extent * (1.f - pivot)};
}

void RectTransform::SetSizeDelta(Vec2 value) {
  size = value;
  Place();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  // Based on the old `origin`; if the anchors have moved since, `Place` adds the difference.
  Object().SetLocalPosition({origin + value, Object().LocalPosition().z});
  Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchor = {min, max};
  Place();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Place();
}

void RectTransform::SetOffsetMax(Vec2 value) {
  const Vec2 growth = value - OffsetMax();
  size += growth;
  // The pivot has to move by its share of the growth. Growing by 20 with a pivot of 0.5 moves it
  // by 10, so the left edge stays and the right one moves by 20.
  SetAnchoredPosition(AnchoredPosition() + growth * pivot);
}

void RectTransform::Place() {
  const Vec2 newOrigin = PointIn(AnchorBox(), pivot);
  // Shifts by the change of origin instead of setting a position, which keeps an offset given by
  // any other means. An object at 130 with its origin at 100 goes to 180 when the origin becomes
  // 150.
  Object().SetLocalPosition(Object().LocalPosition() + Vec3(newOrigin - origin, 0));
  // Has to be stored with each shift, or the next call would make the same shift again.
  origin = newOrigin;
  const Rect area = Area();
  // Children depend on this area alone, so an unchanged one ends the descent. `placedArea` is
  // empty at first, so the first call does go down.
  if (std::exchange(placedArea, area) != area) PlaceBelow(Object());
}

Rect ScreenBounds(const SceneObject& object) {
  const Rect area = RectTransform::AreaOf(object);
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  // Takes all four corners, as two opposite ones don't bound a rotated rectangle. The inverted
  // infinite bounds give way to the first point.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 point = object.ToWorld({PointIn(area, corner), 0});
    bounds = bounds.Including(point);
  }
  return bounds;
}

} // namespace Engine
