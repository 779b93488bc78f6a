#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// Culls and orders the drawables of one pass.
class RenderQueue {
 public:
  void Add(Drawable& drawable, const View& view);
  /// Draws what was added, and empties the queue.
  void Flush(DrawList& list, const View& view);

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
