/*
 * Draws a subject's renderers into a square offscreen target and returns the pixels. They are
 * traced twice: once in a loose frame around their joined bounds, to learn where the triangles
 * really lie, and again in the tight frame that this gives. Only the second list reaches the
 * device.
 */
#include "engine/render/portrait.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr float kOutlineShare = 0.024f; // of the picture's side
constexpr float kReach = 20;

View Framing(const Bounds& bounds, int pixels) {
  // The 0.52 leaves a margin: bounds 10 wide give half = 5.2, so 0.2 stays free on each side.
  const float half = std::max(bounds.Size().x, bounds.Size().y) * 0.52f;
  View view({Vec2(bounds.Center()), 0}, {}, glm::orthoLH_NO(-half, half, -half, half, -kReach, kReach),
            pixels);
  view.thinnestOutlinePixels = kOutlineShare * pixels;
  return view;
}

DrawList Trace(std::span<Renderer* const> renderers, const View& view) {
  RenderQueue queue;
  for (Renderer* renderer : renderers) queue.Add(*renderer, view);
  DrawList list;
  queue.Flush(list, view);
  return list;
}

} // namespace

Image DrawPortrait(const SceneObject& subject, int pixels) {
  const std::vector<Renderer*> renderers = subject.GetComponentsInChildren<Renderer>();
  if (renderers.empty()) return Image(Vec2i(pixels));
  Bounds loose = renderers[0]->WorldBounds();
  for (Renderer* renderer : renderers) loose = loose.Joined(renderer->WorldBounds());

  // The boxes of turned figures are roomy, so the frame is taken from a first tracing.
  Bounds tight{loose.Center(), loose.Center()};
  const DrawList sketch = Trace(renderers, Framing(loose, pixels));
  // Going through the indices keeps a vertex that no triangle uses from widening the frame.
  for (const uint32_t index : sketch.indices) {
    tight = tight.Joined({sketch.vertices[index].position, sketch.vertices[index].position});
  }

  const View view = Framing(tight, pixels);
  const RenderTexture target(Vec2i(pixels), true);
  Graphics::Device()->Draw({&target, view.viewProjection, Color::Clear(), true}, Trace(renderers, view));
  // A scene pass draws into samples, which become the picture that is read below only when
  // resolved.
  Graphics::Device()->Resolve(target.DeviceId(), {});
  return target.ReadPixels();
}

} // namespace Engine
