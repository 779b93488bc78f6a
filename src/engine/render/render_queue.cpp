/*
 * Collects the drawables that a view sees and sorts them by the members of `Entry` in turn: opaque
 * before blended, then sorting order, distance, batch and serial. `Add` comes first; `Inputs` may
 * then hash the queue and leaves it filled, while `Flush` draws and empties it.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

#include "engine/base/hash.h"
#include "engine/base/log.h"

namespace Engine {

void RenderQueue::Add(Drawable& drawable, const View& view) {
  const Bounds bounds = drawable.WorldBounds();
  if (!view.Sees(bounds)) return;
  const bool blended = !drawable.IsOpaque();
  // Blended things go farthest first, hence the minus. Opaque depths 3 and 15 both fall in step 0,
  // so there the texture decides the order.
  const float depth = view.DepthOf(bounds.Center());
  // The depth buffer makes any order of opaque things right, so within coarse steps they go by batch.
  entries.push_back({blended, drawable.SortingOrder(), blended ? -depth : std::floor(depth / 16),
                     blended ? nullptr : drawable.MainTexture(), drawable.Serial(), &drawable});
}

void RenderQueue::Flush(DrawList& list, const View& view, std::vector<DrawnItem>* drawn) {
  std::sort(entries.begin(), entries.end());
  for (const Entry& entry : entries) {
    const uint32_t firstVertex = list.NextVertex(), firstIndex = uint32_t(list.indices.size());
    Log::Guarded([&] { entry.drawable->Draw(list, view); });
    // A drawable that added no indices gets no item.
    if (!drawn || list.indices.size() == firstIndex) continue;
    drawn->push_back(
        {entry.serial, firstVertex, list.NextVertex(), firstIndex, uint32_t(list.indices.size())});
  }
  entries.clear();
}

std::optional<uint64_t> RenderQueue::Inputs(const View& view) {
  std::sort(entries.begin(), entries.end());
  uint64_t hash = HashBytes({});
  for (const Entry& entry : entries) {
    std::optional<uint64_t> inputs;
    if (!Log::Guarded([&] { inputs = entry.drawable->Inputs(view); }) || !inputs) return std::nullopt;
    hash = HashValue(*inputs, HashValue(entry.serial, hash));
  }
  return hash;
}

} // namespace Engine
