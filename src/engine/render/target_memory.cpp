#include "engine/render/target_memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/texture.h"

namespace Engine {
namespace {

uint64_t VersionOf(const DrawState& state) { return state.texture ? state.texture->Version() : 0; }

bool SameSettings(const RenderPass& a, const RenderPass& b) {
  return a.viewProjection == b.viewProjection && a.clearColor == b.clearColor && a.isScene == b.isScene &&
         a.fog.color == b.fog.color && a.fog.start == b.fog.start && a.fog.end == b.fog.end;
}

/// The box on the target around `vertices`; all of it when one is at or behind the eye.
Rect PixelsOf(std::span<const Vertex> vertices, const RenderPass& pass) {
  const Vec2 size = pass.target->Size();
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vertex& vertex : vertices) {
    const Vec4 clip = pass.viewProjection * Vec4(vertex.position, 1);
    if (!(clip.w > 1e-6f)) return {{}, size};
    const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) / 2.f * size;
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return {min, max};
}

Rect PixelsOf(const PassDrawing& drawing, size_t item, std::vector<std::optional<Rect>>& known) {
  if (!known[item]) {
    const DrawnItem& drawn = drawing.items[item];
    known[item] = PixelsOf(
        std::span(drawing.list.vertices).subspan(drawn.firstVertex, drawn.endVertex - drawn.firstVertex),
        drawing.pass);
  }
  return *known[item];
}

std::array<Vertex, 3> CornersOf(const DrawList& list, size_t triangle) {
  return {list.vertices[list.indices[3 * triangle]], list.vertices[list.indices[3 * triangle + 1]],
          list.vertices[list.indices[3 * triangle + 2]]};
}

Rect TrianglePixels(const PassDrawing& drawing, size_t triangle) {
  return PixelsOf(CornersOf(drawing.list, triangle), drawing.pass);
}

/// Where a triangle of a flat pass shows `texels` of `texture`, in pixels of the target, as far as it is
/// known: empty where it doesn't. A triangle that repeats the texture, or is seen in perspective, may show
/// them anywhere.
Rect PixelsShowing(const PassDrawing& drawing, size_t triangle, const Texture& texture, const Rect& texels) {
  Rect whole = TrianglePixels(drawing, triangle);
  const std::array<Vertex, 3> corners = CornersOf(drawing.list, triangle);
  Vec2 pixels[3], uvs[3];
  for (int corner = 0; corner < 3; ++corner) {
    const Vec4 clip = drawing.pass.viewProjection * Vec4(corners[corner].position, 1);
    uvs[corner] = Vec2(corners[corner].coords) * Vec2(texture.Size());
    if (clip.w != 1 || glm::any(glm::lessThan(uvs[corner], Vec2(0))) ||
        glm::any(glm::greaterThan(uvs[corner], Vec2(texture.Size())))) {
      return whole;
    }
    pixels[corner] = (Vec2(clip) + 1.f) / 2.f * Vec2(drawing.pass.target->Size());
  }
  const glm::mat2 fromUv(uvs[1] - uvs[0], uvs[2] - uvs[0]);
  if (std::abs(glm::determinant(fromUv)) < 1e-6f) return whole;
  const glm::mat2 toPixels = glm::mat2(pixels[1] - pixels[0], pixels[2] - pixels[0]) * glm::inverse(fromUv);
  // A filtered texel reaches into its neighbours.
  const Rect grown{texels.min - 1.f, texels.max + 1.f};
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vec2& uv :
       {grown.min, grown.max, Vec2(grown.min.x, grown.max.y), Vec2(grown.max.x, grown.min.y)}) {
    const Vec2 pixel = toPixels * (uv - uvs[0]) + pixels[0];
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  const Rect shown{glm::max(min, whole.min), glm::min(max, whole.max)};
  return shown.min.x < shown.max.x && shown.min.y < shown.max.y ? shown : Rect{};
}

/// The batch that holds `index`.
size_t BatchOf(const DrawList& list, uint32_t index) {
  const auto after = std::ranges::upper_bound(list.batches, index, {}, &DrawList::Batch::firstIndex);
  return size_t(after - list.batches.begin()) - 1;
}

/// The batch of each triangle of a list, for triangles visited in order: a frame compares every triangle of
/// what is painted over the screen, and searching for each one's batch cost more than comparing it.
class BatchWalk {
 public:
  explicit BatchWalk(const DrawList& list) : list(list) {}

  size_t Of(size_t triangle) {
    const auto index = uint32_t(3 * triangle);
    while (batch + 1 < list.batches.size() && list.batches[batch + 1].firstIndex <= index) ++batch;
    return batch;
  }

 private:
  const DrawList& list;
  size_t batch = 0;
};

/// Calls `visit(batch, from, to)` for each batch's share of the indices from `first` to `end`.
template <typename Visit>
void ForEachBatch(const DrawList& list, uint32_t first, uint32_t end, Visit visit) {
  for (size_t batch = BatchOf(list, first); batch < list.batches.size(); ++batch) {
    const uint32_t from = std::max(first, list.batches[batch].firstIndex);
    if (from >= end) return;
    const uint32_t to =
        batch + 1 < list.batches.size() ? std::min(end, list.batches[batch + 1].firstIndex) : end;
    visit(batch, from, to);
  }
}

/// Stands for the states of an item's batches, where each begins, and the versions of their textures.
template <typename VersionOfBatch>
uint64_t LookOf(const DrawList& list, const DrawnItem& item, VersionOfBatch versionOf) {
  uint64_t look = 0;
  const auto mix = [&look](uint64_t value) {
    look = (look ^ value) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
  };
  ForEachBatch(list, item.firstIndex, item.endIndex, [&](size_t batch, uint32_t from, uint32_t) {
    const DrawState& state = list.batches[batch].state;
    mix(from - item.firstIndex);
    mix(uint64_t(state.program) | uint64_t(state.blend) << 8 | uint64_t(state.fog) << 9 |
        uint64_t(state.alwaysSmooth) << 10 | uint64_t(state.clip.has_value()) << 11);
    mix(reinterpret_cast<uintptr_t>(state.texture));
    mix(versionOf(batch));
    if (state.clip) {
      for (const float edge : {state.clip->min.x, state.clip->min.y, state.clip->max.x, state.clip->max.y}) {
        mix(std::bit_cast<uint32_t>(edge));
      }
    }
  });
  return look;
}

bool Touch(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// `state`, drawing only inside `area` too.
DrawState ClippedTo(DrawState state, const Rect& area) {
  state.clip =
      state.clip ? Rect{glm::max(state.clip->min, area.min), glm::min(state.clip->max, area.max)} : area;
  return state;
}

template <typename Word>
Word WordAt(const std::byte* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

/// Stands for all that an item draws: its vertices, its triangles, its states and the versions of its
/// textures. Every frame takes the look of every item of every scene, so the words go into four lanes whose
/// multiplications overlap. A change of any one word changes the look, since each step, and the joining of
/// the lanes, is one to one.
uint64_t ItemLook(const DrawList& list, const DrawnItem& item) {
  constexpr uint64_t kOdd = 0x9e3779b97f4a7c15ull;
  uint64_t a = LookOf(list, item, [&](size_t batch) { return VersionOf(list.batches[batch].state); });
  uint64_t b = 1, c = 2, d = 3;
  static_assert(sizeof(Vertex) % sizeof(uint32_t) == 0);
  const auto* bytes = reinterpret_cast<const std::byte*>(list.vertices.data() + item.firstVertex);
  const size_t size = (item.endVertex - item.firstVertex) * sizeof(Vertex);
  size_t at = 0;
  for (; at + 4 * sizeof(uint64_t) <= size; at += 4 * sizeof(uint64_t)) {
    a = (a ^ WordAt<uint64_t>(bytes + at)) * kOdd;
    b = (b ^ WordAt<uint64_t>(bytes + at + 8)) * kOdd;
    c = (c ^ WordAt<uint64_t>(bytes + at + 16)) * kOdd;
    d = (d ^ WordAt<uint64_t>(bytes + at + 24)) * kOdd;
  }
  for (; at < size; at += sizeof(uint32_t)) a = (a ^ WordAt<uint32_t>(bytes + at)) * kOdd;
  // The corners as the item counts them, so that it looks the same wherever it lies in the list.
  const uint32_t* corners = list.indices.data() + item.firstIndex;
  const uint32_t count = item.endIndex - item.firstIndex, first = item.firstVertex;
  uint32_t corner = 0;
  for (; corner + 4 <= count; corner += 4) {
    a = (a ^ (corners[corner] - first)) * kOdd;
    b = (b ^ (corners[corner + 1] - first)) * kOdd;
    c = (c ^ (corners[corner + 2] - first)) * kOdd;
    d = (d ^ (corners[corner + 3] - first)) * kOdd;
  }
  for (; corner < count; ++corner) a = (a ^ (corners[corner] - first)) * kOdd;
  // Each lane is stirred so that its high bits reach the low ones, and joined to the others by a turn.
  uint64_t look = 0;
  for (const uint64_t lane : {a, b, c, d}) look = std::rotl(look, 17) ^ (lane ^ lane >> 31) * kOdd;
  return look;
}

/// The same bits, not equal values: a kept picture is drawn from exactly these.
bool SameVertex(const Vertex& a, const Vertex& b) {
  return std::memcmp(&a, &b, sizeof(Vertex)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

} // namespace

void PassDrawing::Clear() {
  list.Clear();
  hasItems = false;
  items.clear();
  itemPixels.clear();
  itemLooks.clear();
  inputs.reset();
}

void TargetMemory::Compare(std::span<PassDrawing> now, Damage& scenes, Damage& all, StillLayers* still) {
  scenes.Reset(target->Size());
  all.Reset(target->Size());
  if (still) {
    still->damage.Reset(target->Size());
    still->same = false;
    still->steady = 0;
  }
  bool whole = target->Version() != version || now.size() != passes.size();
  for (size_t i = 0; i < now.size(); ++i) {
    now[i].itemPixels.assign(now[i].items.size(), std::nullopt);
    whole = whole || i >= passes.size() || !SameSettings(passes[i].drawing.pass, now[i].pass) ||
            passes[i].drawing.hasItems != now[i].hasItems;
  }
  if (whole) {
    scenes.AddWhole();
    return all.AddWhole();
  }
  // Without samples to resolve, what is painted over the scenes is drawn into the same pixels as they are.
  const bool resolved = target->Format() == TextureFormat::SceneTarget;
  for (size_t i = 0; i < now.size(); ++i) {
    Damage& damage = now[i].pass.isScene || !resolved ? scenes : all;
    if (now[i].hasItems) {
      CompareItems(passes[i], now[i], damage);
    } else {
      CompareTriangles(passes[i], now[i], damage, i + 1 == now.size() ? still : nullptr);
    }
  }
  all.AddAll(scenes);
  if (still) still->damage.AddAll(scenes);
}

void TargetMemory::CompareItems(KeptPass& kept, PassDrawing& now, Damage& damage) {
  now.itemLooks.clear();
  for (const DrawnItem& item : now.items) now.itemLooks.push_back(ItemLook(now.list, item));

  bySerial.clear();
  for (uint32_t i = 0; i < kept.drawing.items.size(); ++i)
    bySerial.emplace_back(kept.drawing.items[i].serial, i);
  std::ranges::sort(bySerial);
  matched.assign(kept.drawing.items.size(), 0);
  int64_t lastMatch = -1;
  bool reordered = false;
  for (size_t item = 0; item < now.items.size(); ++item) {
    const DrawnItem& is = now.items[item];
    const auto found = std::ranges::lower_bound(bySerial, std::pair(is.serial, uint32_t(0)));
    if (found == bySerial.end() || found->first != is.serial) {
      damage.Add(PixelsOf(now, item, now.itemPixels));
      continue;
    }
    const uint32_t was = found->second;
    matched[was] = 1;
    reordered = reordered || int64_t(was) < lastMatch;
    lastMatch = was;
    if (kept.drawing.itemLooks[was] == now.itemLooks[item]) {
      now.itemPixels[item] = kept.drawing.itemPixels[was];
      continue;
    }
    damage.Add(*kept.drawing.itemPixels[was]);
    damage.Add(PixelsOf(now, item, now.itemPixels));
  }
  for (size_t was = 0; was < matched.size(); ++was) {
    if (!matched[was]) damage.Add(*kept.drawing.itemPixels[was]);
  }
  // Drawables that trade places may overlap, and then the one on top changes.
  if (reordered) damage.AddWhole();
}

void TargetMemory::CompareTriangles(const KeptPass& kept, const PassDrawing& now, Damage& damage,
                                    StillLayers* still) {
  const DrawList &before = kept.drawing.list, &after = now.list;
  const auto sameCorners = [&](size_t was, size_t is) {
    for (int corner = 0; corner < 3; ++corner) {
      if (!SameVertex(before.vertices[before.indices[3 * was + corner]],
                      after.vertices[after.indices[3 * is + corner]])) {
        return false;
      }
    }
    return true;
  };
  const auto sameTriangle = [&](size_t was, size_t is) {
    if (!sameCorners(was, is)) return false;
    const size_t wasBatch = BatchOf(before, uint32_t(3 * was));
    const DrawState& state = after.batches[BatchOf(after, uint32_t(3 * is))].state;
    return before.batches[wasBatch].state == state && kept.versions[wasBatch] == VersionOf(state);
  };

  const size_t wasCount = before.indices.size() / 3, isCount = after.indices.size() / 3;
  StillLayers unused;
  StillLayers& layers = still ? *still : unused;
  layers.steady = isCount;
  const auto add = [&](size_t triangle, const Rect& pixels) {
    damage.Add(pixels);
    layers.steady = std::min(layers.steady, triangle);
    if (triangle < layers.triangles) layers.damage.Add(pixels);
  };
  if (wasCount == isCount) {
    layers.same = true;
    BatchWalk wasBatches(before), isBatches(after);
    for (size_t triangle = 0; triangle < isCount; ++triangle) {
      const size_t wasBatch = wasBatches.Of(triangle), isBatch = isBatches.Of(triangle);
      const DrawState& state = after.batches[isBatch].state;
      if (!sameCorners(triangle, triangle) || before.batches[wasBatch].state != state) {
        add(triangle, TrianglePixels(kept.drawing, triangle));
        add(triangle, TrianglePixels(now, triangle));
        continue;
      }
      // The same triangle shows a texture that has changed: where it shows the change is enough.
      const uint64_t wasVersion = kept.versions[wasBatch];
      if (wasVersion == VersionOf(state)) continue;
      const std::optional<TexelAreas> changed = state.texture->ChangedSince(wasVersion);
      if (!changed || (state.program != Program::Picture && state.program != Program::Glyph)) {
        add(triangle, TrianglePixels(now, triangle));
        continue;
      }
      for (const Rect& texels : changed->All())
        add(triangle, PixelsShowing(now, triangle, *state.texture, texels));
    }
    return;
  }
  // Something came or went: what lies between the same beginning and the same end has changed.
  size_t head = 0, tail = 0;
  while (head < std::min(wasCount, isCount) && sameTriangle(head, head)) ++head;
  while (tail < std::min(wasCount, isCount) - head && sameTriangle(wasCount - 1 - tail, isCount - 1 - tail))
    ++tail;
  layers.same = head >= layers.triangles;
  for (size_t triangle = head; triangle < wasCount - tail; ++triangle) {
    add(triangle, TrianglePixels(kept.drawing, triangle));
  }
  for (size_t triangle = head; triangle < isCount - tail; ++triangle)
    add(triangle, TrianglePixels(now, triangle));
}

void TargetMemory::Keep(std::span<PassDrawing> now) {
  passes.resize(now.size());
  for (size_t i = 0; i < now.size(); ++i) {
    PassDrawing &kept = passes[i].drawing, &drawn = now[i];
    if (drawn.hasItems) {
      // Their looks and boxes are enough to compare with, and the list, which may be large, stays to be
      // reused.
      for (size_t item = 0; item < drawn.items.size(); ++item) PixelsOf(drawn, item, drawn.itemPixels);
      if (drawn.itemLooks.size() != drawn.items.size()) {
        drawn.itemLooks.clear();
        for (const DrawnItem& item : drawn.items) drawn.itemLooks.push_back(ItemLook(drawn.list, item));
      }
      // What is owed is drawn from the list, which goes once nothing is.
      if (owed) {
        std::swap(kept.list, drawn.list);
      } else {
        kept.list = {};
      }
      kept.pass = drawn.pass;
      kept.hasItems = true;
      kept.inputs = drawn.inputs;
      std::swap(kept.items, drawn.items);
      std::swap(kept.itemLooks, drawn.itemLooks);
      std::swap(kept.itemPixels, drawn.itemPixels);
      passes[i].versions.clear();
      continue;
    }
    std::swap(kept, drawn);
    std::vector<uint64_t>& versions = passes[i].versions;
    versions.clear();
    for (const DrawList::Batch& batch : passes[i].drawing.list.batches)
      versions.push_back(VersionOf(batch.state));
  }
  version = target->Version();
}

void TargetMemory::Owe(const Rect& area) {
  owed = owed ? owed->Including(area.min).Including(area.max) : area;
}

void TargetMemory::Settled(std::span<const Rect> areas) {
  owed.reset();
  target->MarkChanged(areas);
  version = target->Version();
}

bool TargetMemory::Holds(std::span<const uint64_t> inputs) const {
  if (target->Version() != version || inputs.size() != passes.size()) return false;
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (passes[i].drawing.inputs != inputs[i]) return false;
  }
  return true;
}

void TargetMemory::Select(PassDrawing& drawing, std::span<const Rect> areas, DrawList& into) {
  into.Clear();
  const DrawList& list = drawing.list;
  for (const Rect& area : areas) {
    for (size_t item = 0; item < drawing.items.size(); ++item) {
      if (!Touch(area, PixelsOf(drawing, item, drawing.itemPixels))) continue;
      const DrawnItem& drawn = drawing.items[item];
      const uint32_t base = into.NextVertex();
      into.vertices.insert(into.vertices.end(), list.vertices.begin() + drawn.firstVertex,
                           list.vertices.begin() + drawn.endVertex);
      ForEachBatch(list, drawn.firstIndex, drawn.endIndex, [&](size_t batch, uint32_t from, uint32_t to) {
        into.Use(ClippedTo(list.batches[batch].state, area));
        for (uint32_t index = from; index < to; ++index)
          into.indices.push_back(list.indices[index] - drawn.firstVertex + base);
      });
    }
  }
}

void TargetMemory::SelectTriangles(const DrawList& list, const RenderPass& pass, std::span<const Rect> areas,
                                   DrawList& into) {
  into.Clear();
  for (const Rect& area : areas) {
    for (size_t batch = 0; batch < list.batches.size(); ++batch) {
      const DrawState& state = list.batches[batch].state;
      if (state.clip && !Touch(*state.clip, area)) continue;
      bool used = false;
      const uint32_t first = list.batches[batch].firstIndex, end = first + list.IndexCount(batch);
      for (uint32_t index = first; index + 2 < end; index += 3) {
        const std::array<Vertex, 3> corners = CornersOf(list, index / 3);
        // A pixel is drawn where its centre is covered, so a triangle reaches no further than its box.
        const Rect box = PixelsOf(corners, pass);
        if (!Touch({box.min - 1.f, box.max + 1.f}, area)) continue;
        if (!std::exchange(used, true)) into.Use(ClippedTo(state, area));
        const uint32_t base = into.NextVertex();
        into.vertices.insert(into.vertices.end(), corners.begin(), corners.end());
        into.Triangle(base, base + 1, base + 2);
      }
    }
  }
}

} // namespace Engine
