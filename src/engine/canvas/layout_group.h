#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

/// Places the active children that have a rectangle, in their order.
class LayoutGroup : public CanvasElement {
 public:
  Anchor align;     ///< Where the children go as a block; a point such as `top`.
  Vec4 padding;     ///< Left, bottom, right, top.
  bool fit = false; ///< Resizes the object to its children: a row's width, a column's or a grid's height.

 protected:
  std::vector<RectTransform*> Members() const;
  Rect Inside() const;
  /// Where a block of that size goes, after fitting the object to it along `axis`.
  Rect PlaceBlock(Vec2 size, int axis) const;
  static void MoveInto(RectTransform& member, const Rect& cell, Vec2 alignment);

 private:
  AUTHORED(LayoutGroup, align, padding, fit)
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool expand = false; ///< Shares the whole length equally among the children.
  bool spread = false; ///< Widens the gaps until the children reach both ends.

  void Arrange() override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis(axis) {}

 private:
  AUTHORED(LinearLayoutGroup, spacing, expand, spread)

  int axis;
};

/// From left to right.
struct HorizontalLayoutGroup : LinearLayoutGroup {
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// From top to bottom.
struct VerticalLayoutGroup : LinearLayoutGroup {
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Rows of cells of one size, which the children take.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing;
  int columns = 0; ///< As many as fit, when 0.

  void Arrange() override;

 private:
  AUTHORED(GridLayoutGroup, cellSize, spacing, columns)
};

} // namespace Engine
