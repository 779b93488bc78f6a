/*
 * Spaces pooled dots along a chain of points and shifts them with time, so that they seem to flow.
 * Each frame walks the segments, takes a dot from the pool for each place found, and hides those
 * left over.
 */
#include "gameplay/player/dot_line_renderer.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(DotLineRenderer);

void DotLineRenderer::SetPositions(std::span<const Vec3> path) {
  // A negative `MaxDots` gives an empty path, and one beyond the path's size keeps all of it.
  array.assign(path.begin(), path.begin() + std::clamp(MaxDots, 0, int(path.size())));
}

void DotLineRenderer::OnFrame() {
  // The remainder wraps at `spacing`, just as each dot reaches the place of the next, so the jump
  // can't be seen.
  float toNextDot = float(std::fmod(Time::Now() * speed, spacing));
  size_t shown = 0;
  for (size_t segment = 0; segment + 1 < array.size(); ++segment) {
    const float length = glm::distance(array[segment], array[segment + 1]);
    if (toNextDot < length) {
      const float along = toNextDot / length;
      ShowDot(shown++, Lerp(array[segment], array[segment + 1], along),
              (float(segment) + along) / float(array.size()));
      toNextDot += spacing;
    }
    // The distance still to go carries over the corner: with 0.3 left and a segment of 0.2, the
    // dot lands 0.1 into the next one.
    toNextDot -= length;
  }
  HideDotsFrom(shown);
}

void DotLineRenderer::ShowDot(size_t index, Vec3 position, float alongPath) {
  if (index == points.size()) points.emplace_back(Instantiate(dotTemplate).GetComponent<SpriteRenderer>());
  points[index]->color = DotColor;
  SceneObject& dot = points[index]->Object();
  dot.SetActive(true);
  dot.SetPosition(position);
  dot.SetLocalScale(Vec3(size.Evaluate(alongPath) * sizeMultiplier));
}

void DotLineRenderer::HideDotsFrom(size_t first) {
  for (const Ref<SpriteRenderer>& dot : std::span(points).subspan(first)) {
    if (dot) dot->Object().SetActive(false);
  }
}

void DotLineRenderer::OnDisable() {
  HideDotsFrom(0);
  if (crossHairObject) crossHairObject->SetActive(false);
}

void DotLineRenderer::OnDestroy() {
  for (const Ref<SpriteRenderer>& dot : points) {
    if (dot) Destroy(dot->Object());
  }
  Destroy(crossHairObject);
}

} // namespace Ferrowin
