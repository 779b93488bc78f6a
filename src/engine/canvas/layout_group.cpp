/*
 * Places child rectangles as a row, a column or a grid. Each `Arrange` collects the members, sizes
 * them where asked, and adds up the block they form. `PlaceBlock` then fits the object to that
 * block if wanted and aligns it within the padding, and `MoveInto` puts the members into it one
 * after another.
 */
#include "engine/canvas/layout_group.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(HorizontalLayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup);
REGISTER_TYPE(GridLayoutGroup);

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (const SceneObject* child : Object().Children()) {
    auto* rect = child->GetComponent<RectTransform>();
    if (rect && child->IsActiveSelf() && !child->IsDoomed() && !rect->ignoreLayout) members.push_back(rect);
  }
  return members;
}

Rect LayoutGroup::Inside() const {
  const Rect area = Area();
  return {area.min + Vec2(padding.x, padding.y), area.max - Vec2(padding.z, padding.w)};
}

// With `fit`, a column 300 high with 10 of padding below and 20 above makes the object 330 high.
// The resize must come before `Inside` is read, since it changes the area that the block is
// aligned in.
Rect LayoutGroup::PlaceBlock(Vec2 size, int axis) const {
  if (fit) {
    Vec2 fitted = Area().Size();
    fitted[axis] = size[axis] + padding[axis] + padding[axis + 2];
    GetRect().SetSize(fitted);
  }
  const Vec2 min = PointIn(Inside(), align.min) - size * align.min;
  return {min, min + size};
}

// Brings the same fractional point of cell and member together. A member's area is relative to its
// pivot: one 100 wide with a central pivot starts at -50, so a cell whose left is 10 puts it at
// 60.
void LayoutGroup::MoveInto(RectTransform& member, const Rect& cell, Vec2 alignment) {
  member.Object().SetLocalPosition({PointIn(cell, alignment) - PointIn(member.Area(), alignment), 0});
}

void LinearLayoutGroup::Arrange() {
  const std::vector<RectTransform*> members = Members();
  const float gaps = members.empty() ? 0 : spacing * float(members.size() - 1);
  Vec2 size = Inside().Size();
  const float share = (size[axis] - gaps) / float(members.size());
  size[axis] = gaps;
  for (RectTransform* member : members) {
    if (expand) member->SetSize(axis == 0 ? Vec2(share, member->Height()) : Vec2(member->Width(), share));
    size[axis] += member->Size()[axis];
  }

  float gap = spacing;
  if (spread && members.size() > 1) {
    const float length = Inside().Size()[axis];
    // Three children of 300 in all with a spacing of 10 take 320. In a length of 500 the gap
    // becomes 10 + 180 / 2 = 100, and the block takes the full length. Children that are too long
    // make the gap smaller instead.
    gap += (length - std::exchange(size[axis], length)) / float(members.size() - 1);
  }

  Rect rest = PlaceBlock(size, axis);
  for (RectTransform* member : members) {
    MoveInto(*member, rest, axis == 0 ? Vec2(0, align.min.y) : Vec2(align.min.x, 1));
    if (axis == 0) {
      rest.min.x += member->Width() + gap;
    } else {
      rest.max.y -= member->Height() + gap;
    }
  }
}

void GridLayoutGroup::Arrange() {
  const std::vector<RectTransform*> members = Members();
  const int count = int(members.size());
  const Vec2 pitch = cellSize + spacing;
  // A row has one gap fewer than cells, so one spacing is added to the width: 320 holds (320 + 10)
  // / 110 = 3 cells of 100. The 0.01 keeps rounding from losing the last one.
  const int fitting = columns > 0 ? columns : int((Inside().Width() + spacing.x + 0.01f) / pitch.x);
  // Limited to the count so that a short single row is aligned by its real width. At least 1, as
  // the next line divides by it.
  const int across = std::max(1, std::min(fitting, count));
  // Rounds the rows up: 7 members in 3 columns give (7 + 2) / 3 = 3 rows.
  const Vec2 cells(across, (count + across - 1) / across);
  const Rect block = PlaceBlock(glm::max(cells * pitch - spacing, 0.f), 1);
  for (int i = 0; i < count; ++i) {
    const Vec2 topLeft = PointIn(block, {0, 1}) + pitch * Vec2(i % across, -(i / across));
    members[i]->SetSize(cellSize);
    MoveInto(*members[i], {topLeft, topLeft}, {0, 1});
  }
}

} // namespace Engine
