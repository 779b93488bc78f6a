#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// Where one drawable's triangles are in a list.
struct DrawnItem {
  uint64_t serial;
  uint32_t firstVertex, endVertex, firstIndex, endIndex;
};

/// Culls and orders the drawables of one pass.
class RenderQueue {
 public:
  void Add(Drawable& drawable, const View& view);
  /// Draws what was added, in order, and empties the queue. Where each drawable's part of `list` is goes to
  /// `drawn`, if given.
  void Flush(DrawList& list, const View& view, std::vector<DrawnItem>* drawn = nullptr);
  /// Stands for all that `Flush` would draw from: what each drawable would draw from, in order. None if one
  /// of them can't tell.
  std::optional<uint64_t> Inputs(const View& view);
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    bool blended;
    int sortingOrder;
    float distance;
    const void* batch;
    uint64_t serial;
    Drawable* drawable;
    auto operator<=>(const Entry&) const = default;
  };

  std::vector<Entry> entries;
};

} // namespace Engine
