#include "engine/render/graphics.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/target_memory.h"
#include "engine/scene/scenes.h"
#include "engine/timing/time.h"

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
  /// What the bars show where no camera fills them, such as around the menus.
  std::shared_ptr<RenderTexture> bars;
  std::weak_ptr<RenderTexture> shownBars; ///< Beside the last picture shown
  PictureLibrary library;
  Fog fog;
  std::vector<Painter> painters;
  std::vector<Painter> barsPainters;
  RenderQueue queue;
  Statistics statistics;
  /// What the screen's overlay hides of each target, in its texels, as last found.
  std::vector<std::pair<const Texture*, Rect>> hidden;
  bool screenWatched = true;
  bool showAgain = true;
  bool sceneOnScreen = false; ///< Whether the last frame drew a scene into the screen
  bool sceneInBars = false;   ///< And into the bars
  bool screenCovered = false; ///< In the frame about to be drawn
  std::string scene;          ///< Whose frame was drawn last

  // Reused from frame to frame, so that a steady frame allocates nothing.
  std::vector<PassDrawing> drawings;
  /// Of the targets, in frames whose screen is built before them.
  std::vector<PassDrawing> targetDrawings;
  std::vector<TargetMemory> memories;
  Damage damage; ///< Of the target drawn last
  Damage sceneDamage;
  DrawList selected;
  /// The screen's still layers, while something moves over them.
  std::optional<RenderTexture> still;
  StillLayers layers;
  /// Where that picture is behind what the still layers show, since frames that changed little were drawn
  /// without it.
  Damage stillBehind;
  size_t lastSteady = 0;
  /// Since when much of the screen has changed above some of its layers
  std::optional<double> changingSince;
  int64_t judgedFrame = -2; ///< The last frame that might have kept the still layers
  DrawList below, above;
  std::vector<uint64_t> inputs; ///< Of the passes into a target
};

// The run's. The application hands the null device back before its window goes, so that no GL object outlives
// its context.
State& Shared() { return RunState<State>(); }

RenderTexture& Screen() {
  State& state = Shared();
  if (!state.screen || state.screen->Size() != state.screenSize) state.screen.emplace(state.screenSize, true);
  return *state.screen;
}

/// The colour that `camera` clears its target with, where `first` is what the first camera clears it with.
std::optional<Color> ClearOf(const Camera& camera, std::optional<Color>& first) {
  std::optional<Color> clear = std::exchange(first, std::nullopt);
  if (camera.clearFlags == CameraClearFlags::SolidColor) clear = camera.backgroundColor;
  return clear;
}

/// Queues what `camera` sees, and with `summarise` returns what stands for all that its pass would be drawn
/// from, if every drawable can tell.
std::optional<uint64_t> QueueScene(const Camera& camera, const View& view, std::optional<Color> clearColor,
                                   bool summarise) {
  State& state = Shared();
  for (Drawable* drawable : Drawable::Shown()) {
    if (camera.cullingMask.Contains(drawable->DrawLayer())) state.queue.Add(*drawable, view);
  }
  if (!summarise) return std::nullopt;
  std::optional<uint64_t> inputs = state.queue.Inputs(view);
  if (!inputs) return std::nullopt;
  const auto mix = [&inputs](const auto& value) { inputs = HashValue(value, *inputs); };
  mix(view.viewProjection);
  mix(clearColor.has_value());
  mix(clearColor.value_or(Color()));
  mix(state.fog.color);
  mix(state.fog.start);
  mix(state.fog.end);
  return inputs;
}

void BuildScene(const Camera& camera, const Texture& target, std::optional<Color> clearColor, bool summarise,
                PassDrawing& drawing) {
  State& state = Shared();
  const View view = camera.MakeView();
  drawing.inputs = QueueScene(camera, view, clearColor, summarise);
  drawing.hasItems = true;
  state.queue.Flush(drawing.list, view, &drawing.items);
  drawing.pass = {&target, view.viewProjection, clearColor, true, state.fog};
}

/// Where the picture lies in the bars around it, at their scale, as the window shows it.
Rect PictureInBars(Vec2 bars) {
  const Vec2 picture = Shared().screenSize;
  const Vec2 corner = glm::floor((bars - picture) / 2.f);
  return {corner, corner + picture};
}

/// Paints over the screen, or over the bars beside it.
void BuildOverlay(const Texture& into, std::optional<Color> clearColor, PassDrawing& drawing) {
  State& state = Shared();
  const bool bars = &into != &Screen();
  std::vector<Painter>& painters = bars ? state.barsPainters : state.painters;
  const Vec2 size = into.Size();
  std::erase_if(painters, [](const Painter& painter) { return painter.owner.IsGone(); });
  for (const Painter& painter : painters) {
    Overlay overlay(drawing.list, size, bars ? PictureInBars(size) : Rect{{}, size});
    Log::Guarded([&] { painter.paint(overlay); });
  }
  drawing.pass = {&into, Compose({-1, -1, 0}, {}, Vec3(2.f / size, 0)), clearColor};
}

TargetMemory* FindMemory(const Texture& target) {
  std::vector<TargetMemory>& memories = Shared().memories;
  const auto found = std::ranges::find(memories, &target, &TargetMemory::Target);
  return found != memories.end() ? &*found : nullptr;
}

TargetMemory& MemoryOf(Texture& target) {
  TargetMemory* found = FindMemory(target);
  return found ? *found : Shared().memories.emplace_back(target);
}

float AreaOf(const Rect& box) { return box.Width() * box.Height(); }

/// How many triangles of `drawings` show `texture`.
size_t TrianglesShowing(const Texture& texture, std::span<const PassDrawing> drawings) {
  size_t count = 0;
  for (const PassDrawing& drawing : drawings) {
    const DrawList& list = drawing.list;
    for (size_t batch = 0; batch < list.batches.size(); ++batch) {
      const DrawState& state = list.batches[batch].state;
      if (state.texture != &texture) continue;
      const uint32_t first = list.batches[batch].firstIndex, end = first + list.IndexCount(batch);
      for (uint32_t index = first; index < end; index += 3) {
        // Plain colour rides along in any texture's batch, and shows none of it.
        const bool plain =
            state.program == Program::Picture && list.vertices[list.indices[index]].coords.z == 0;
        if (!plain) ++count;
      }
    }
  }
  return count;
}

/// What `screen`'s overlay hides of `target`, in its texels, where the only thing that shows any of it is
/// one picture painted square: as much of that as one opaque sprite painted after it covers. Pixels at the
/// edges of either are left out, since they blend their neighbours.
std::optional<Rect> HiddenOf(const Texture& target, std::span<const PassDrawing> screen) {
  if (screen.empty() || screen.back().pass.isScene) return std::nullopt;
  const DrawList& overlay = screen.back().list;
  const DrawList::Painted* showing = nullptr;
  for (const DrawList::Painted& each : overlay.showings) {
    if (each.texture != &target) continue;
    if (showing) return std::nullopt;
    showing = &each;
  }
  constexpr size_t kQuad = 2;
  if (!showing || TrianglesShowing(target, screen) != kQuad) return std::nullopt;
  std::optional<Rect> most;
  for (const DrawList::Painted& cover : overlay.covers) {
    if (cover.firstIndex <= showing->firstIndex || !cover.pixels.Overlaps(showing->pixels)) continue;
    const Rect& core = cover.sprite->opaqueCore;
    if (core.Width() <= 0 || core.Height() <= 0) continue;
    const Vec2 texel = glm::abs(cover.pixels.Size() / cover.uv.Size());
    Rect hides = cover.ToPixels(core);
    hides = {hides.min + texel + 0.5f, hides.max - texel - 0.5f};
    std::optional<Rect> over = Overlap(hides, cover.clip.value_or(hides));
    if (over) over = Overlap(*over, showing->pixels);
    if (over && (!most || AreaOf(*over) > AreaOf(*most))) most = over;
  }
  if (!most) return std::nullopt;
  const Vec2 size = target.Size();
  const Rect uv = showing->ToPicture(*most);
  constexpr float kBlended = 2; // texels that a pixel at the edge may still blend in
  return Overlap({uv.min * size + kBlended, uv.max * size - kBlended}, {{}, size});
}

/// `damage`, but for what lies in `hidden`, which `memory` is left to owe.
void LeaveUndrawn(Damage& damage, const Rect& hidden, TargetMemory& memory) {
  Damage left;
  left.Reset(memory.Target()->Size());
  for (const Rect& box : damage.Areas()) {
    const std::optional<Rect> inside = Overlap(box, hidden);
    if (!inside) {
      left.Add(box);
      continue;
    }
    memory.Owe(*inside);
    const float bottom = std::max(box.min.y, hidden.min.y), top = std::min(box.max.y, hidden.max.y);
    const Rect around[] = {{box.min, {box.max.x, hidden.min.y}},
                           {{box.min.x, hidden.max.y}, box.max},
                           {{box.min.x, bottom}, {hidden.min.x, top}},
                           {{hidden.max.x, bottom}, {box.max.x, top}}};
    for (const Rect& part : around) {
      if (const std::optional<Rect> piece = Overlap(part, box)) left.Add(*piece);
    }
  }
  damage = std::move(left);
}

bool Covers(const Damage& damage, const Texture& target) {
  return damage.Areas().size() == 1 && damage.Areas()[0] == Rect{{}, target.Size()};
}

/// The picture of the still layers goes, and so do the lists drawn over and into it, which may be large.
void DropStill() {
  State& state = Shared();
  state.layers.triangles = 0;
  state.stillBehind = {};
  if (!state.still) return;
  state.still.reset();
  state.below = {};
  state.above = {};
}

float AreaOf(const Damage& damage) {
  float area = 0;
  for (const Rect& box : damage.Areas()) area += box.Width() * box.Height();
  return area;
}

/// How much of `screen` a frame must change for the picture of its still layers to pay.
float MuchOf(const Texture& screen) {
  constexpr float kLeastShare = 0.25f;
  const Vec2 size = screen.Size();
  return kLeastShare * size.x * size.y;
}

/// Whether the screen, drawn with only `overlay`, is to be drawn over a picture of its still layers. They are
/// kept while the layers above them change much of the screen frame after frame, as rays that turn over a
/// menu do, and go when they change shape or nothing is left above them. A picture is made only once such
/// changes have lasted a second: one that passes sooner, as a curtain that fades from a new mission or a
/// popup that comes in, would hold it through the first frames of what it uncovers, which need the memory
/// most, and gain nothing from it. Where the changes begin moves and stays, the picture is made again to end
/// there; but not lower for a small motion beneath, such as a button that bounces under a popup: that is
/// drawn into the picture where it changes, and everything above it would be painted again every frame that
/// the rays turn.
bool OverStill(const Texture& screen, const PassDrawing& overlay) {
  constexpr double kLastingSeconds = 1;
  State& state = Shared();
  StillLayers& layers = state.layers;
  const size_t triangles = overlay.list.indices.size() / 3;
  const size_t lastSteady = std::exchange(state.lastSteady, layers.steady);
  if (state.still && (!layers.same || triangles <= layers.triangles)) DropStill();
  const float least = MuchOf(screen);
  const bool beneath = state.still && layers.steady < layers.triangles && AreaOf(layers.damage) < least;
  const bool worth = layers.steady > 0 && layers.steady < triangles && layers.steady == lastSteady &&
                     AreaOf(state.damage) >= least && !beneath;
  // How long much of the screen has changed above some layers, through motions beneath and changes of shape,
  // in frames that might keep the still layers one after another.
  const double now = Time::RealNow();
  const bool followsOn = std::exchange(state.judgedFrame, Time::FrameCount()) + 1 == Time::FrameCount();
  if (!followsOn || AreaOf(state.damage) < least || layers.steady >= triangles) {
    state.changingSince.reset();
  } else if (!state.changingSince) {
    state.changingSince = now;
  }
  const bool lasted = state.still || now - state.changingSince.value_or(now) >= kLastingSeconds;
  if (worth && lasted && layers.steady != layers.triangles) {
    if (!state.still) state.still.emplace(screen.Size(), false);
    layers.triangles = layers.steady;
    layers.damage.AddWhole();
    state.stillBehind.Reset(screen.Size());
  }
  return state.still.has_value();
}

/// Draws `drawing` into `target` where `damage` says.
void DrawPass(const Texture& target, PassDrawing& drawing, const Damage& damage) {
  State& state = Shared();
  if (damage.Empty()) return;
  RenderPass pass = drawing.pass;
  if (Covers(damage, target)) return state.device->Draw(pass, drawing.list);
  // Each region gets only what reaches into it, and all go to the device in one list: the driver keeps a
  // copy of every list filled in a frame until the frame is done, and handles every triangle given it.
  pass.regions = damage.Areas();
  if (drawing.hasItems) {
    TargetMemory::Select(drawing, damage.Areas(), state.selected);
  } else {
    TargetMemory::SelectTriangles(drawing.list, pass, damage.Areas(), state.selected);
  }
  state.device->Draw(pass, state.selected);
}

/// Draws `list` by `pass` into its regions, or all of its target if it has none.
void DrawRegions(const RenderPass& pass, const DrawList& list) {
  State& state = Shared();
  if (pass.regions.empty()) return state.device->Draw(pass, list);
  TargetMemory::SelectTriangles(list, pass, pass.regions, state.selected);
  state.device->Draw(pass, state.selected);
}

std::span<const Rect> RegionsOf(const Damage& damage, const Texture& target) {
  return Covers(damage, target) ? std::span<const Rect>() : damage.Areas();
}

/// Draws what `memory`'s target owes, from the passes that it keeps. A picture that they draw may have gone
/// since, as when a scene is taken down: then what is owed stays so, and the target is drawn whole when it is
/// next drawn.
void Settle(TargetMemory& memory) {
  if (!memory.Owed()) return;
  for (size_t pass = 0; pass < memory.PassCount(); ++pass) {
    for (const DrawList::Batch& batch : memory.Kept(pass).list.batches) {
      if (!batch.state.texture) continue;
      if (!Texture::Lives(batch.state.texture)) return;
      batch.state.texture->Want();
    }
  }
  const Texture& target = *memory.Target();
  Damage owed;
  owed.Reset(target.Size());
  owed.Add(*memory.Owed());
  for (size_t pass = 0; pass < memory.PassCount(); ++pass) DrawPass(target, memory.Kept(pass), owed);
  Shared().device->Resolve(target.DeviceId(), RegionsOf(owed, target));
  memory.Settled(owed.Areas());
}

/// What the screen's overlay hides of `target`, as last found.
std::optional<Rect> ScreenHides(const Texture& target) {
  const auto& hidden = Shared().hidden;
  const auto found = std::ranges::find(hidden, &target, &std::pair<const Texture*, Rect>::first);
  return found != hidden.end() ? std::optional(found->second) : std::nullopt;
}

/// Before `drawings` are drawn into `into`, the targets that they show draw what they owe; but not where the
/// screen's overlay, about to be drawn, still hides it.
void SettleShown(const Texture& into, std::span<const PassDrawing> drawings) {
  for (TargetMemory& memory : Shared().memories) {
    if (!memory.Owed() || memory.Target() == &into) continue;
    const std::optional<Rect> hidden = &into == &Screen() ? ScreenHides(*memory.Target()) : std::nullopt;
    if (hidden && hidden->Holds(*memory.Owed())) continue;
    if (TrianglesShowing(*memory.Target(), drawings) > 0) Settle(memory);
  }
}

/// Draws the scenes where they change, the still layers over them into their picture where that changes, and
/// the screen from that picture and what lies above it.
void DrawOverStill(Texture& screen, std::span<PassDrawing> drawings) {
  State& state = Shared();
  const StillLayers& layers = state.layers;
  const PassDrawing& overlay = drawings.back();
  for (PassDrawing& drawing : drawings.first(drawings.size() - 1))
    DrawPass(screen, drawing, state.sceneDamage);
  state.layers.damage.AddAll(std::exchange(state.stillBehind, {}));
  state.stillBehind.Reset(screen.Size());
  if (!layers.damage.Empty()) {
    const std::span<const Rect> regions = RegionsOf(layers.damage, *state.still);
    if (drawings.size() > 1) {
      state.device->Resolve(screen.DeviceId(), regions);
      state.device->Copy(screen.DeviceId(), state.still->DeviceId(), regions);
    }
    state.below.TakeTriangles(overlay.list, 0, layers.triangles);
    RenderPass pass = overlay.pass;
    pass.target = &*state.still;
    pass.regions = regions;
    DrawRegions(pass, state.below);
  }
  // Boxes joined from fewer changes lie within those joined from all, but the screen must be sure to get all
  // that was resolved over it.
  state.damage.AddAll(layers.damage);
  if (state.damage.Empty()) return;
  const std::span<const Rect> regions = RegionsOf(state.damage, screen);
  state.device->Copy(state.still->DeviceId(), screen.DeviceId(), regions);
  state.above.TakeTriangles(overlay.list, layers.triangles, overlay.list.indices.size() / 3);
  RenderPass pass = overlay.pass;
  pass.clearColor.reset();
  pass.regions = regions;
  DrawRegions(pass, state.above);
}

/// Draws `drawings` where they change what `target` shows. Returns whether anything changed, and where in
/// the state's `damage`. Only the screen may be drawn over its still layers, and not under a view that hides
/// the scenes, such as the curtain before a mission, whose first frame makes the largest buffers there are.
/// What lies in `hidden` is left undrawn, since the screen hides it, and owed.
bool DrawTarget(Texture& target, std::span<PassDrawing> drawings, bool mayKeepStill = false,
                const std::optional<Rect>& hidden = std::nullopt) {
  State& state = Shared();
  SettleShown(target, drawings);
  TargetMemory& memory = MemoryOf(target);
  const bool paintedLast = !drawings.empty() && !drawings.back().pass.isScene && !drawings.back().hasItems;
  if (mayKeepStill && !paintedLast) DropStill();
  mayKeepStill = mayKeepStill && paintedLast;
  // Where only what is painted over the scenes changes, their samples are resolved again, not drawn.
  memory.Compare(drawings, state.sceneDamage, state.damage, mayKeepStill ? &state.layers : nullptr);
  if (const std::optional<Rect> owed = memory.Owed(); owed && !(hidden && hidden->Holds(*owed))) {
    // What was left undrawn shows again.
    state.sceneDamage.Add(*owed);
    state.damage.Add(*owed);
    memory.TakeOwed();
  }
  if (hidden) {
    LeaveUndrawn(state.sceneDamage, *hidden, memory);
    LeaveUndrawn(state.damage, *hidden, memory);
  }
  for (const PassDrawing& drawing : drawings) {
    state.statistics.drawCalls += int(drawing.list.batches.size());
    state.statistics.triangles += int(drawing.list.indices.size() / 3);
  }
  // A frame that changes little of the screen is drawn there whole, as without the picture: that costs less
  // than drawing into the picture, copying it and painting over it. The picture catches up when next used.
  const bool overStill = mayKeepStill && OverStill(target, drawings.back());
  if (overStill && AreaOf(state.damage) + AreaOf(state.layers.damage) >= MuchOf(target)) {
    DrawOverStill(target, drawings);
  } else {
    if (overStill) state.stillBehind.AddAll(state.layers.damage);
    // A target that no scene draws into has no samples worth resolving.
    bool resolved =
        std::ranges::none_of(drawings, [](const PassDrawing& drawing) { return drawing.pass.isScene; });
    const auto resolve = [&] {
      if (std::exchange(resolved, true) || state.damage.Empty()) return;
      state.device->Resolve(target.DeviceId(), RegionsOf(state.damage, target));
    };
    for (PassDrawing& drawing : drawings) {
      if (!drawing.pass.isScene) resolve();
      DrawPass(target, drawing, drawing.pass.isScene ? state.sceneDamage : state.damage);
    }
    resolve();
  }
  if (!state.damage.Empty()) target.MarkChanged(state.damage.Areas());
  memory.Keep(drawings);
  return !state.damage.Empty();
}

/// Builds the passes of the cameras that draw into `target`, or into the screen if it is null, and returns
/// how many of `drawings` they took.
size_t BuildCameras(RenderTexture* target, std::optional<Color> clearColor, bool withOverlay,
                    bool withCameras, std::vector<PassDrawing>& drawings) {
  size_t used = 0;
  const auto next = [&drawings, &used]() -> PassDrawing& {
    if (used == drawings.size()) drawings.emplace_back();
    PassDrawing& drawing = drawings[used++];
    drawing.Clear();
    return drawing;
  };
  Texture& into = target ? *target : Screen();
  // Only a target that cameras alone draw into may be left alone, and needs the summaries of its passes.
  const bool summarise = target && !withOverlay;
  for (const Camera* camera : Camera::InDrawingOrder()) {
    if (!withCameras || camera->targetTexture.get() != target || (!target && camera->fillsBars)) continue;
    const std::optional<Color> clear = ClearOf(*camera, clearColor);
    PassDrawing& drawing = next();
    if (!Log::Guarded([&] { BuildScene(*camera, into, clear, summarise, drawing); })) --used;
  }
  if (withOverlay) BuildOverlay(into, clearColor, next());
  return used;
}

/// Whether the cameras that draw into `target`, and nothing else, would draw what it shows.
bool Unchanged(RenderTexture& target) {
  State& state = Shared();
  state.inputs.clear();
  std::optional<Color> clearColor;
  for (const Camera* camera : Camera::InDrawingOrder()) {
    if (camera->targetTexture.get() != &target) continue;
    const std::optional<uint64_t> inputs =
        QueueScene(*camera, camera->MakeView(), ClearOf(*camera, clearColor), true);
    state.queue.Clear();
    if (!inputs) return false;
    state.inputs.push_back(*inputs);
  }
  return MemoryOf(target).Holds(state.inputs);
}

/// Builds the passes of the cameras that draw into `target` in `drawings`, and draws them, leaving what lies
/// in `hidden` undrawn.
bool DrawCameras(RenderTexture& target, std::optional<Color> clearColor, bool withOverlay, bool withCameras,
                 const std::optional<Rect>& hidden, std::vector<PassDrawing>& drawings) {
  // A target that cameras alone draw into is left as it is while they would draw what it shows, as a hero
  // who stands still in a menu: building his pass every frame would cost more than all else there at rest.
  // But not where it owes what shows again.
  const TargetMemory* memory = FindMemory(target);
  const bool owes = memory && memory->Owed() && !(hidden && hidden->Holds(*memory->Owed()));
  if (!withOverlay && !owes && Unchanged(target)) return false;
  const size_t used = BuildCameras(&target, clearColor, withOverlay, withCameras, drawings);
  return DrawTarget(target, std::span(drawings).first(used), false, hidden);
}

/// Notes what the overlay of `screen` hides of each target. A target that owes more than that draws it before
/// the screen is drawn.
void FindHidden(std::span<const PassDrawing> screen) {
  State& state = Shared();
  state.hidden.clear();
  for (const TargetMemory& memory : state.memories) {
    if (memory.Target() == &Screen()) continue;
    if (const std::optional<Rect> hidden = HiddenOf(*memory.Target(), screen))
      state.hidden.emplace_back(memory.Target(), *hidden);
  }
}

/// Called once all that the frame draws is known, and before any of it is drawn into the screen.
void GiveUpUnshown() {
  // A picture goes some seconds after the last frame that drew it, and the heap goes back to the system with
  // it, which would keep it: by then the first frames of whatever took its place, which compile the driver's
  // programs and read the new pictures, are done. What the first frame of another scene doesn't draw goes
  // before that frame makes its samples.
  if (Shared().library.GiveUpUnshown(Time::RealNow())) malloc_trim(0);
}

/// The window's shape at the picture's scale, where the window is wider or taller than the picture.
std::optional<Vec2i> BarsSize() {
  const State& state = Shared();
  const Vec2i picture = state.screenSize;
  const glm::i64vec2 window = state.windowSize;
  if (window.x <= 0 || window.y <= 0) return std::nullopt;
  if (const auto width = int(picture.y * window.x / window.y); width > picture.x)
    return Vec2i(width, picture.y);
  if (const auto height = int(picture.x * window.y / window.x); height > picture.y)
    return Vec2i(picture.x, height);
  return std::nullopt;
}

/// What the bars are drawn into: the target of the camera that fills them, or where no camera does, one of
/// their own, which only the overlay paints; none when the window has no bars.
RenderTexture* BarsTarget(std::span<Camera* const> cameras) {
  State& state = Shared();
  const std::optional<Vec2i> size = BarsSize();
  Camera* camera = nullptr;
  for (Camera* each : cameras) {
    if (!each->fillsBars) continue;
    if (size && !camera) {
      camera = each;
    } else {
      each->targetTexture.reset();
    }
  }
  if (!size || camera) state.bars.reset();
  if (!size) return nullptr;
  std::shared_ptr<RenderTexture>& bars = camera ? camera->targetTexture : state.bars;
  if (!bars || bars->Size() != *size) bars = std::make_shared<RenderTexture>(*size, camera != nullptr);
  state.shownBars = bars;
  return bars.get();
}

} // namespace

void SetDevice(std::shared_ptr<RenderDevice> device) {
  DropStill();
  Shared().memories.clear();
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
void CoverScreen() { Shared().screenCovered = true; }
const Statistics& LastFrame() { return Shared().statistics; }
Image Screenshot() { return Screen().ReadPixels(); }

Image WindowShot() {
  Image picture = Screenshot();
  const std::shared_ptr<RenderTexture> bars = Shared().shownBars.lock();
  if (!bars) return picture;
  Image window = bars->ReadPixels();
  const Vec2i corner(PictureInBars(bars->Size()).min);
  for (int y = 0; y < picture.size.y; ++y) {
    const auto row = picture.pixels.begin() + std::ptrdiff_t(y) * picture.size.x;
    std::copy(row, row + picture.size.x,
              window.pixels.begin() + std::ptrdiff_t(y + corner.y) * window.size.x + corner.x);
  }
  return window;
}

namespace {

void Add(std::vector<Painter>& painters, Owner owner, int order, std::function<void(Overlay&)> paint) {
  painters.insert(std::ranges::upper_bound(painters, order, {}, &Painter::order),
                  {owner, order, std::move(paint)});
}

} // namespace

void AddPainter(Owner owner, int order, std::function<void(Overlay&)> paint) {
  Add(Shared().painters, owner, order, std::move(paint));
}

void AddBarsPainter(Owner owner, int order, std::function<void(Overlay&)> paint) {
  Add(Shared().barsPainters, owner, order, std::move(paint));
}

void DrawFrame() {
  if (Api() == GraphicsApi::Null) return;
  State& state = Shared();
  state.statistics = {};
  if (state.scene != Scenes::ActiveName()) {
    state.scene = Scenes::ActiveName();
    state.library.SceneChanged();
  }
  const auto cameras = Camera::InDrawingOrder();
  // The screen's samples go before the targets of this frame are drawn when no camera draws on it, such as in
  // the menu after a mission, or when something hides all of it, such as the curtain over a scene that ends.
  const bool covered = std::exchange(state.screenCovered, false);
  const bool sceneOnScreen = !covered && std::ranges::any_of(cameras, [](const Camera* camera) {
    return !camera->targetTexture && !camera->fillsBars;
  });
  if (std::exchange(state.sceneOnScreen, sceneOnScreen) && !sceneOnScreen) Forget(Screen());
  RenderTexture* bars = state.screenWatched ? BarsTarget(cameras) : nullptr;
  if (!bars) state.shownBars.reset();
  // Where the last frame's screen hid part of a target, this frame's is built first, so that the target
  // leaves undrawn what it hides; the targets' passes are then built apart from the screen's, and only then.
  const bool screenFirst = state.screenWatched && !state.hidden.empty();
  if (!screenFirst) {
    state.hidden.clear();
    state.targetDrawings = std::vector<PassDrawing>();
  }
  std::vector<PassDrawing>& drawings = screenFirst ? state.targetDrawings : state.drawings;
  // Black until something has drawn to the screen.
  size_t used = screenFirst ? BuildCameras(nullptr, Color::Black(), true, !covered, state.drawings) : 0;
  if (screenFirst) FindHidden(std::span(state.drawings).first(used));
  for (size_t i = 0; i < cameras.size(); ++i) {
    RenderTexture* target = cameras[i]->targetTexture.get();
    const auto drawsInto = [target](const Camera* camera) { return camera->targetTexture.get() == target; };
    if (target && !cameras[i]->fillsBars &&
        std::none_of(cameras.begin(), cameras.begin() + std::ptrdiff_t(i), drawsInto))
      DrawCameras(*target, std::nullopt, false, true, ScreenHides(*target), drawings);
  }
  // The bars' scenery goes under a cover as the screen's does; what is painted over the screen goes on in the
  // bars, so that a dimmed or covered screen is so to the window's edges.
  const bool sceneInBars = bars && !covered && bars != state.bars.get();
  if (std::exchange(state.sceneInBars, sceneInBars) && !sceneInBars && bars && bars != state.bars.get())
    Forget(*bars);
  const bool barsChanged = bars && DrawCameras(*bars, Color::Black(), true, !covered, std::nullopt, drawings);
  // What no camera drew into lately is forgotten; the screen is remembered while nobody watches.
  const auto gone = [&](const TargetMemory& memory) {
    return memory.Target() != &Screen() && memory.Target() != state.bars.get() &&
           std::ranges::none_of(
               cameras, [&](const Camera* camera) { return camera->targetTexture.get() == memory.Target(); });
  };
  for (TargetMemory& memory : state.memories) {
    if (gone(memory)) Settle(memory);
  }
  std::erase_if(state.memories, gone);
  if (!state.screenWatched) {
    state.hidden.clear();
    return GiveUpUnshown();
  }
  if (!screenFirst) {
    used = BuildCameras(nullptr, Color::Black(), true, !covered, state.drawings);
    FindHidden(std::span(state.drawings).first(used));
  }
  const std::span<PassDrawing> screen = std::span(state.drawings).first(used);
  GiveUpUnshown();
  if (covered) DropStill();
  const bool changed = DrawTarget(Screen(), screen, !covered);
  const bool whole = std::exchange(state.showAgain, false) || barsChanged;
  if (whole || changed) {
    Device()->Present(Screen().DeviceId(), bars ? std::optional(bars->DeviceId()) : std::nullopt,
                      whole ? std::nullopt : std::optional(state.damage.Areas()));
  }
}

void Forget(RenderTexture& target) {
  if (TargetMemory* memory = FindMemory(target)) Settle(*memory);
  std::erase_if(Shared().memories, [&](const TargetMemory& memory) { return memory.Target() == &target; });
  target.ReleaseSamples();
}

void Settle(const Texture& target) {
  if (TargetMemory* memory = FindMemory(target)) Settle(*memory);
}

void Refresh() {
  for (TargetMemory& memory : Shared().memories) Settle(memory);
  Shared().memories.clear();
  Shared().showAgain = true;
}

} // namespace Engine::Graphics
