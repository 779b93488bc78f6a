#include "engine/render/graphics.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_texture.h"

namespace Engine::Graphics {
namespace {

struct Painter {
  Owner owner;
  int order;
  std::function<void(Overlay&)> paint;
};

struct State {
  std::shared_ptr<RenderDevice> device = std::make_shared<NullDevice>();
  Vec2i screenSize = {576, 1024};
  Vec2i windowSize;
  std::optional<RenderTexture> screen;
  PictureLibrary library;
  Fog fog;
  std::vector<Painter> painters;
  RenderQueue queue;
  DrawList list;
  Statistics statistics;
  bool screenWatched = true;
};

State& Shared() {
  static State state;
  return state;
}

RenderTexture& Screen() {
  State& state = Shared();
  if (!state.screen || state.screen->Size() != state.screenSize) state.screen.emplace(state.screenSize, true);
  return *state.screen;
}

void Submit(const RenderPass& pass) {
  State& state = Shared();
  state.device->Draw(pass, state.list);
  state.statistics.drawCalls += int(state.list.batches.size());
  state.statistics.triangles += int(state.list.indices.size() / 3);
  state.list.Clear();
}

void DrawScene(const Camera& camera, std::optional<Color> clearColor) {
  State& state = Shared();
  const View view = camera.MakeView();
  for (Drawable* drawable : Drawable::Shown()) {
    if (camera.cullingMask.Contains(drawable->DrawLayer())) state.queue.Add(*drawable, view);
  }
  state.queue.Flush(state.list, view);
  const Texture* target = camera.targetTexture ? camera.targetTexture.get() : &Screen();
  Submit({target, view.viewProjection, clearColor, true, state.fog});
}

void DrawOverlay(std::optional<Color> clearColor) {
  State& state = Shared();
  const Vec2 size = state.screenSize;
  std::erase_if(state.painters, [](const Painter& painter) { return painter.owner.IsGone(); });
  for (const Painter& painter : state.painters) {
    Overlay overlay(state.list, size);
    Log::Guarded([&] { painter.paint(overlay); });
  }
  Submit({&Screen(), Compose({-1, -1, 0}, {}, Vec3(2.f / size, 0)), clearColor});
}

// The bars' camera draws at the picture's height and the window's shape, or not at all when there are no
// bars.
const Texture* BarsTarget(Camera& camera) {
  const State& state = Shared();
  const int width = state.windowSize.y > 0 ? state.screenSize.y * state.windowSize.x / state.windowSize.y : 0;
  if (width <= state.screenSize.x) {
    camera.targetTexture.reset();
    return nullptr;
  }
  const Vec2i size(width, state.screenSize.y);
  if (!camera.targetTexture || camera.targetTexture->Size() != size)
    camera.targetTexture = std::make_shared<RenderTexture>(size, true);
  return camera.targetTexture.get();
}

} // namespace

void SetDevice(std::shared_ptr<RenderDevice> device) {
  Shared().screen.reset();
  Shared().library.Clear();
  Shared().device = std::move(device);
}

const std::shared_ptr<RenderDevice>& Device() { return Shared().device; }
PictureLibrary& Library() { return Shared().library; }
Vec2i ScreenSize() { return Shared().screenSize; }
void SetScreenSize(Vec2i size) { Shared().screenSize = glm::max(size, 1); }
void SetWindowSize(Vec2i size) { Shared().windowSize = size; }
Fog& SceneFog() { return Shared().fog; }
void SetScreenWatched(bool watched) { Shared().screenWatched = watched; }
const Statistics& LastFrame() { return Shared().statistics; }
Image Screenshot() { return Screen().ReadPixels(); }

void AddPainter(Owner owner, int order, std::function<void(Overlay&)> paint) {
  auto& painters = Shared().painters;
  painters.insert(std::ranges::upper_bound(painters, order, {}, &Painter::order),
                  {owner, order, std::move(paint)});
}

void DrawFrame() {
  if (Api() == GraphicsApi::Null) return;
  Shared().statistics = {};
  std::optional<Color> screenClear = Color::Black(); // until something has drawn to the screen
  const Texture* bars = nullptr;
  for (Camera* camera : Camera::InDrawingOrder()) {
    if (camera->fillsBars && !(Shared().screenWatched && (bars = BarsTarget(*camera)))) continue;
    if (!camera->targetTexture && !Shared().screenWatched) continue;
    std::optional<Color> clear =
        camera->targetTexture ? std::nullopt : std::exchange(screenClear, std::nullopt);
    if (camera->clearFlags == CameraClearFlags::SolidColor) clear = camera->backgroundColor;
    Log::Guarded([&] { DrawScene(*camera, clear); });
  }
  if (!Shared().screenWatched) return;
  DrawOverlay(screenClear);
  Device()->Present(Screen().DeviceId(), bars ? std::optional(bars->DeviceId()) : std::nullopt);
}

} // namespace Engine::Graphics
