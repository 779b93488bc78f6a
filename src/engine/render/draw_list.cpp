/*
 * Gathers transformed triangles and cuts their indices into batches by state. A caller sets a
 * state with Use and then adds triangles, which belong to the last batch. A batch stores only
 * where it starts, so batches must stay in rising order of `firstIndex`.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Engine {

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  covers.clear();
  showings.clear();
}

namespace {

/// `part` carried from the box `from` to the box `to`, corner to corner, the right way round.
Rect Between(const Rect& part, const Rect& from, const Rect& to) {
  // `from` needs a width and height other than zero. A flipped `to` swaps the corners, which the
  // min and max below put right: with y running from 1 to 0, a part from 0.25 to 0.5 lands on 0.75
  // and 0.5.
  const auto carry = [&](Vec2 point) { return to.min + (point - from.min) / from.Size() * to.Size(); };
  const Vec2 a = carry(part.min), b = carry(part.max);
  return {glm::min(a, b), glm::max(a, b)};
}

} // namespace

Rect DrawList::Painted::ToPixels(const Rect& part) const { return Between(part, uv, pixels); }
Rect DrawList::Painted::ToPicture(const Rect& part) const { return Between(part, pixels, uv); }

void DrawList::Use(const DrawState& state) {
  if (state.texture) state.texture->Want();
  // A batch that got no triangles is dropped first, so the new state may continue the one before
  // it.
  if (!batches.empty() && batches.back().firstIndex == indices.size()) batches.pop_back();
  if (!batches.empty()) {
    // Plain colour ignores the texture, so it can ride along with any.
    DrawState wanted = state;
    if (!wanted.texture) wanted.texture = batches.back().state.texture;
    if (wanted == batches.back().state) return;
  }
  batches.push_back({state, uint32_t(indices.size())});
}

uint32_t DrawList::IndexCount(size_t batch) const {
  const size_t end = batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
  return uint32_t(end) - batches[batch].firstIndex;
}

// `list` must be another list, since this one is emptied first. Covers and showings are not taken
// along.
void DrawList::TakeTriangles(const DrawList& list, size_t first, size_t end) {
  Clear();
  if (first >= end) return;
  const auto from = list.indices.begin() + std::ptrdiff_t(3 * first),
             to = list.indices.begin() + std::ptrdiff_t(3 * end);
  const auto [least, most] = std::minmax_element(from, to);
  vertices.assign(list.vertices.begin() + *least, list.vertices.begin() + *most + 1);
  // The batch before the first later start holds triangle `first`, so `list` must have a batch
  // from index 0. For triangles 2 to 4 and batches at 0 and 9, the copies start at 0 and 3.
  const auto after = std::ranges::upper_bound(list.batches, uint32_t(3 * first), {}, &Batch::firstIndex);
  for (auto batch = after - 1; batch != list.batches.end() && batch->firstIndex < 3 * end; ++batch)
    batches.push_back({batch->state, uint32_t(std::max<size_t>(batch->firstIndex, 3 * first) - 3 * first)});
  // Only the vertices from the least to the greatest index were copied, so indices shift down by
  // the least.
  for (auto index = from; index != to; ++index) indices.push_back(*index - *least);
}

void DrawList::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const uint32_t first = NextVertex();
  vertices.insert(vertices.end(), {a, b, c, d});
  Triangle(first, first + 1, first + 2);
  Triangle(first, first + 2, first + 3);
}

// Texture corners are paired with area corners as given, so a `uv` whose min and max are swapped
// mirrors the picture.
void DrawList::Rectangle(const Mat4& transform, const Rect& area, const Rect& uv, const Vertex& style) {
  const auto corner = [&](float x, float y, float u, float v) {
    return Vertex{TransformPoint(transform, {x, y, 0}), Vec4(u, v, style.coords.z, style.coords.w),
                  style.color, style.glyphOutline};
  };
  Quad(corner(area.min.x, area.min.y, uv.min.x, uv.min.y), corner(area.max.x, area.min.y, uv.max.x, uv.min.y),
       corner(area.max.x, area.max.y, uv.max.x, uv.max.y),
       corner(area.min.x, area.max.y, uv.min.x, uv.max.y));
}

} // namespace Engine
