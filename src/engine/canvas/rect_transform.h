#pragma once

#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace Engine {

/// A box within a rectangle, each corner as a fraction from its bottom left. Content writes `[left, bottom,
/// right, top]` or a name: `center`, `top`, `bottom_left` and the like for a point; `fill`; `top_edge` and
/// the like, `row` and `column` for a line.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  void Read(const Value& value, SceneObject* scope);
};

/// The point of `rect` at a fraction from its bottom left.
inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

/// Gives an object on a canvas a rectangle, anchored in its parent's. Content calls it `Rect`, and the
/// object's `at` is then the pivot's offset from the anchor. Moving the object in any way changes that
/// offset.
class RectTransform final : public Component {
 public:
  /// An object without a rectangle of its own has its parent's.
  static Rect AreaOf(const SceneObject& object);

  /// In the object's own space, whose origin is the pivot.
  Rect Area() const;
  Vec2 Size() const { return Area().Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Resizes without touching the anchors.
  void SetSize(Vec2 value) { SetSizeDelta(value - AnchorBox().Size()); }

  /// What the size adds to the anchor box's; with a point anchor, the size itself.
  Vec2 SizeDelta() const { return size; }
  void SetSizeDelta(Vec2 value);

  Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - origin; }
  void SetAnchoredPosition(Vec2 value);

  Vec2 AnchorMin() const { return anchor.min; }
  Vec2 AnchorMax() const { return anchor.max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  /// From the anchor box's upper right corner to the rectangle's. Setting it leaves the lower left where it
  /// is.
  Vec2 OffsetMax() const { return AnchoredPosition() + size * (1.f - pivot); }
  void SetOffsetMax(Vec2 value);

  /// Moves the object so that its anchors hold, and those below it if its size has changed.
  void Place();

  /// A rectangle that content gives neither an anchor nor a size fills its parent's.
  static void OnAuthor(Value& object, std::string_view key);

  /// Keeps a layout group from placing it.
  bool ignoreLayout = false;

 private:
  void OnCreate() override { Place(); }
  Rect AnchorBox() const;

  Anchor anchor;
  Vec2 size;
  Vec2 pivot{0.5f};
  Vec4 margin; ///< Shrinks the anchor box: left, bottom, right, top.
  Vec2 origin; ///< Where the anchor was in the parent's space when last placed. A copy needs it too.
  AUTHORED(RectTransform, anchor, size, pivot, margin, origin, ignoreLayout)

  std::optional<Rect> placedArea;
};

/// The screen's rectangle that holds the object's.
Rect ScreenBounds(const SceneObject& object);

} // namespace Engine
