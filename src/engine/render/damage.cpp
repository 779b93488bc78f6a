#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {
namespace {

// A sample of a pixel at a box's edge may lie in the next one.
constexpr float kMargin = 2;
constexpr size_t kMostAreas = 4;
// Past this share of the target, one pass over all of it costs less than several over parts.
constexpr float kWholeShare = 0.6f;

float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

} // namespace

void Damage::Reset(Vec2i targetSize) {
  size = targetSize;
  areas.clear();
}

void Damage::Add(Rect area) {
  area = {glm::max(glm::floor(area.min - kMargin), Vec2(0)),
          glm::min(glm::ceil(area.max + kMargin), Vec2(size))};
  if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
  areas.push_back(area);
  Settle(areas.size() - 1);
  while (areas.size() > kMostAreas) {
    size_t bestA = 0, bestB = 1;
    float leastGrowth = INFINITY;
    for (size_t a = 0; a < areas.size(); ++a) {
      for (size_t b = a + 1; b < areas.size(); ++b) {
        const float growth = AreaOf(Union(areas[a], areas[b])) - AreaOf(areas[a]) - AreaOf(areas[b]);
        if (growth < leastGrowth) std::tie(leastGrowth, bestA, bestB) = std::tuple(growth, a, b);
      }
    }
    Settle(Join(bestA, bestB));
  }
  float covered = 0;
  for (const Rect& rect : areas) covered += AreaOf(rect);
  if (covered > kWholeShare * float(size.x) * float(size.y)) areas.assign(1, {{}, Vec2(size)});
}

size_t Damage::Join(size_t a, size_t b) {
  if (a > b) std::swap(a, b);
  areas[a] = Union(areas[a], areas[b]);
  areas.erase(areas.begin() + std::ptrdiff_t(b));
  return a;
}

void Damage::Settle(size_t joined) {
  for (size_t i = 0; i < areas.size(); ++i) {
    if (i == joined || !areas[i].Overlaps(areas[joined])) continue;
    joined = Join(i, joined);
    i = size_t(-1); // the grown box may meet one that it missed before
  }
}

void Damage::AddAll(const Damage& other) {
  for (const Rect& area : other.areas) Add(area);
}

} // namespace Engine
