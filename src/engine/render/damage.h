#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// The parts of a target that must be drawn again: a few boxes of whole pixels, which don't overlap.
/// Boxes that are near each other are joined, since every box costs a pass over the draw list.
class Damage {
 public:
  void Reset(Vec2i targetSize);
  /// Grows `area` by what anti-aliasing may reach, and keeps it inside the target.
  void Add(Rect area);
  void AddWhole() { Add({{}, Vec2(size)}); }
  void AddAll(const Damage& other);

  bool Empty() const { return areas.empty(); }
  std::span<const Rect> Areas() const { return areas; }

 private:
  /// Returns where the joined box is.
  size_t Join(size_t a, size_t b);
  /// Joins the box at `joined` with every box that it comes to overlap.
  void Settle(size_t joined);

  Vec2i size;
  std::vector<Rect> areas;
};

} // namespace Engine
