#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/device/window.h"
#include "engine/render/gl_programs.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// On a software rasteriser four samples cost about what a smoothing filter over the finished picture does,
// and they keep thin outlines whole. Overlays are painted after the resolve and pay nothing for them.
constexpr int kSamples = 4;
// A scene is drawn a band of rows at a time, and each band is resolved before the next is drawn, so that the
// samples of a whole screen, four colours and four depths for each pixel, are never held at once. Bands begin
// at whole multiples of this, so that a pixel is always drawn the same way.
constexpr int kBandRows = 128;

/// A texture that can be drawn into.
struct Picture {
  GLuint texture = 0;
  GLuint framebuffer = 0;
};

struct GlTexture {
  Vec2i size;
  GLenum layout = GL_RGBA;
  GLuint framebuffer = 0;
  bool isScene = false;
  // A scene target's samples for one band, and that band resolved, made when a scene is first drawn into it;
  // and what the scenes last drew everywhere, under what is painted over them.
  GLuint bandFramebuffer = 0;
  GLuint bandBuffers[2] = {}; // colour, depth
  Picture band;
  Picture scenes;

  int BandRows() const { return std::min(kBandRows, size.y); }
};

GLuint BindNewFramebuffer() {
  GLuint framebuffer;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return framebuffer;
}

void AttachSampledBuffer(GLuint buffer, GLenum attachment, GLenum format, Vec2i size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

Picture MakePicture(Vec2i size, GLenum format) {
  Picture picture;
  glGenTextures(1, &picture.texture);
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  picture.framebuffer = BindNewFramebuffer();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
  return picture;
}

void FreePicture(Picture& picture) {
  glDeleteFramebuffers(1, &picture.framebuffer);
  glDeleteTextures(1, &picture.texture);
  picture = {};
}

void MakeSamples(GlTexture& texture) {
  const Vec2i band(texture.size.x, texture.BandRows());
  texture.bandFramebuffer = BindNewFramebuffer();
  glGenRenderbuffers(2, texture.bandBuffers);
  AttachSampledBuffer(texture.bandBuffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, band);
  AttachSampledBuffer(texture.bandBuffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, band);
  texture.band = MakePicture(band, GL_RGBA8);
  texture.scenes = MakePicture(texture.size, GL_RGBA8);
}

void FreeSamples(GlTexture& texture) {
  glDeleteFramebuffers(1, &texture.bandFramebuffer);
  glDeleteRenderbuffers(2, texture.bandBuffers);
  texture.bandFramebuffer = 0;
  texture.bandBuffers[0] = texture.bandBuffers[1] = 0;
  FreePicture(texture.band);
  FreePicture(texture.scenes);
}

void ClearColor(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// Scales when the two areas differ in size.
void Blit(GLuint from, const Rect& source, GLuint to, const Rect& area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(int(source.min.x), int(source.min.y), int(source.max.x), int(source.max.y),
                    int(area.min.x), int(area.min.y), int(area.max.x), int(area.max.y), GL_COLOR_BUFFER_BIT,
                    area.Size() == source.Size() ? GL_NEAREST : GL_LINEAR);
}

/// `regions`, or the one box around them where that costs less to copy to the window: a software rasteriser
/// spends on each copy about what copying this many more pixels would cost.
std::span<const Rect> ForCopying(std::span<const Rect> regions, Rect& around) {
  constexpr float kPixelsPerCopy = 120'000;
  if (regions.size() < 2) return regions;
  around = regions[0];
  float apart = 0;
  for (const Rect& region : regions) {
    around = around.Including(region.min).Including(region.max);
    apart += region.Width() * region.Height();
  }
  const float joined = around.Width() * around.Height();
  return joined - apart < kPixelsPerCopy * float(regions.size() - 1) ? std::span(&around, 1) : regions;
}

/// Limits drawing and clearing to `area`, in pixels, or lifts the limit.
void Scissor(const Rect& area, bool limit) {
  Switch(GL_SCISSOR_TEST, limit);
  if (!limit) return;
  const Vec2i min = glm::round(area.min);
  const Vec2i size = glm::max(Vec2i(glm::round(area.max)) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
  const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  if (both.min.x >= both.max.x || both.min.y >= both.max.y) return std::nullopt;
  return both;
}

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

/// A buffer that is refilled for every pass. It only ever grows, since fresh memory is slow to touch.
struct Stream {
  void Fill(std::span<const std::byte> bytes) {
    if (!id) glGenBuffers(1, &id);
    glBindBuffer(binding, id);
    if (bytes.empty()) return;
    if (bytes.size() > capacity) {
      capacity = bytes.size() * 3 / 2;
      glBufferData(binding, capacity, nullptr, GL_STREAM_DRAW);
    }
    void* memory =
        glMapBufferRange(binding, 0, bytes.size(), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!memory) throw std::runtime_error("the graphics driver is out of memory");
    std::memcpy(memory, bytes.data(), bytes.size());
    glUnmapBuffer(binding);
  }

  GLenum binding;
  GLuint id = 0;
  size_t capacity = 0;
};

/// A draw list's vertices and indices, on the device.
struct Streams {
  void Fill(const DrawList& list) {
    vertices.Fill(std::as_bytes(std::span(list.vertices)));
    indices.Fill(std::as_bytes(std::span(list.indices)));
  }

  Stream vertices{GL_ARRAY_BUFFER};
  Stream indices{GL_ELEMENT_ARRAY_BUFFER};
};

/// A list's batches, as far as drawing them needs.
struct Batches {
  std::span<const DrawList::Batch> batches;
  size_t indexCount = 0;

  uint32_t CountOf(size_t batch) const {
    const size_t end = batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indexCount;
    return uint32_t(end) - batches[batch].firstIndex;
  }
};

/// A scene pass, filled into the device and waiting for its target's resolve to be drawn band by band.
struct WaitingScene {
  RenderDevice::TextureId target = 0;
  RenderPass pass; ///< Its regions are `regions`.
  std::vector<Rect> regions;
  std::vector<DrawList::Batch> batches;
  size_t indexCount = 0;
  Streams streams;
};

/// Whatever it leaves undeleted goes with the window's context.
class GlDevice final : public RenderDevice {
 public:
  explicit GlDevice(Window& window) : window(window) {
    GLuint layout;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
  }

  GraphicsApi Api() const override { return GraphicsApi::OpenGLES3; }

  TextureId CreateTexture(Vec2i size, TextureFormat format, bool cleared) override {
    if (size.x > maxTextureSize || size.y > maxTextureSize) {
      throw std::runtime_error(fmt::format("a texture of {} x {} pixels is too large", size.x, size.y));
    }
    const bool isDistance = format == TextureFormat::Distance;
    const Picture picture = MakePicture(size, isDistance ? GL_R8 : GL_RGBA8);
    textures[picture.texture] = {size, GLenum(isDistance ? GL_RED : GL_RGBA), picture.framebuffer,
                                 format == TextureFormat::SceneTarget};
    if (cleared) ClearColor(Color::Clear());
    return picture.texture;
  }

  void DestroyTexture(TextureId id) override {
    ReleaseSamples(id);
    Picture picture{id, textures.at(id).framebuffer};
    FreePicture(picture);
    textures.erase(id);
  }

  void ReleaseSamples(TextureId id) override {
    GlTexture& texture = textures.at(id);
    std::erase_if(waiting, [&](WaitingScene& scene) {
      if (scene.target != id) return false;
      spare.push_back(std::move(scene.streams));
      return true;
    });
    if (texture.bandFramebuffer) FreeSamples(texture);
  }

  void Write(TextureId id, Vec2i origin, Vec2i size, const void* texels) override {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, textures.at(id).layout,
                    GL_UNSIGNED_BYTE, texels);
  }

  void Read(TextureId id, Vec2i origin, Image& into) override {
    glBindFramebuffer(GL_FRAMEBUFFER, textures.at(id).framebuffer);
    glReadPixels(origin.x, origin.y, into.size.x, into.size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
  }

  void Draw(const RenderPass& pass, const DrawList& list) override {
    const TextureId id = pass.target->DeviceId();
    GlTexture& target = textures.at(id);
    if (pass.isScene && target.isScene) return Wait(id, pass, list);

    const Rect whole[] = {{{}, target.size}};
    const std::span<const Rect> regions = pass.regions.empty() ? whole : pass.regions;
    const bool limited = regions.size() > 1 || regions[0] != whole[0];
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glDisable(GL_DEPTH_TEST);
    if (pass.clearColor) {
      for (const Rect& region : regions) {
        Scissor(region, limited);
        ClearColor(*pass.clearColor);
      }
    }
    flat.Fill(list);
    DrawBatches(pass, {list.batches, list.indices.size()}, flat, regions, limited, 0);
    glDisable(GL_SCISSOR_TEST);
  }

  void Resolve(TextureId id, std::span<const Rect> regions) override {
    GlTexture& target = textures.at(id);
    DrawWaitingScenes(id, target);
    if (!target.scenes.framebuffer) return;
    // Each region, and no more: outside them the picture may hold what was painted over the scenes.
    const Rect whole[] = {{{}, target.size}};
    for (const Rect& region : regions.empty() ? whole : regions)
      Blit(target.scenes.framebuffer, region, target.framebuffer, region);
  }

  void Present(TextureId id, std::optional<TextureId> bars,
               std::optional<std::span<const Rect>> changed) override {
    const GlTexture& target = textures.at(id);
    const Shown now{id, bars, window.PictureArea(), window.PixelSize()};
    const bool same = now == shown;
    shown = now;
    // A copy of the whole picture to the window costs a software rasteriser about a quarter of a core, so a
    // window that still shows the last picture gets only what changed.
    const bool inPlace = changed && same && window.KeepsPicture() && now.area.Size() == Vec2(target.size);
    if (inPlace) {
      Rect around;
      for (const Rect& region : ForCopying(*changed, around))
        Blit(target.framebuffer, region, 0, {region.min + now.area.min, region.max + now.area.min});
    } else {
      if (now.area.min != Vec2(0) && bars) {
        const GlTexture& beside = textures.at(*bars);
        Blit(beside.framebuffer, {{}, beside.size}, 0, {{}, now.window});
      } else if (now.area.min != Vec2(0)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ClearColor(Color::Black());
      }
      Blit(target.framebuffer, {{}, target.size}, 0, now.area);
    }
    window.Swap();
  }

 private:
  /// Fills `list` into the device now, and keeps the pass to be drawn when its target is resolved: until then
  /// the bands are not known.
  void Wait(TextureId id, const RenderPass& pass, const DrawList& list) {
    WaitingScene& scene = waiting.emplace_back();
    if (!spare.empty()) {
      scene.streams = std::move(spare.back());
      spare.pop_back();
    }
    scene.target = id;
    scene.pass = pass;
    scene.pass.regions = {};
    scene.regions.assign(pass.regions.begin(), pass.regions.end());
    if (scene.regions.empty()) scene.regions.push_back({{}, textures.at(id).size});
    scene.batches = list.batches;
    scene.indexCount = list.indices.size();
    scene.streams.Fill(list);
  }

  /// Draws the passes waiting for `target` into its samples a band at a time, each pass where its regions
  /// reach into the band, and resolves each band into what the scenes show.
  void DrawWaitingScenes(TextureId id, GlTexture& target) {
    const auto mine = [id](const WaitingScene& scene) { return scene.target == id; };
    if (std::ranges::none_of(waiting, mine)) return;
    if (!target.bandFramebuffer) MakeSamples(target);
    const int rows = target.BandRows();
    for (int top = 0; top < target.size.y; top += rows) {
      const Rect band{{0, top}, {target.size.x, top + rows}};
      resolving.clear();
      for (WaitingScene& scene : waiting) {
        if (!mine(scene)) continue;
        inBand.clear();
        for (const Rect& region : scene.regions) {
          if (const std::optional<Rect> part = Overlap(region, band)) inBand.push_back(*part);
        }
        if (inBand.empty()) continue;
        if (resolving.empty()) {
          glBindFramebuffer(GL_FRAMEBUFFER, target.bandFramebuffer);
          glViewport(0, -top, target.size.x, target.size.y);
          glEnable(GL_DEPTH_TEST);
        }
        glDepthMask(GL_TRUE);
        for (const Rect& part : inBand) {
          Scissor(Shifted(part, top), true);
          if (scene.pass.clearColor) ClearColor(*scene.pass.clearColor);
          glClear(GL_DEPTH_BUFFER_BIT);
        }
        DrawBatches(scene.pass, {scene.batches, scene.indexCount}, scene.streams, inBand, true, top);
        resolving.insert(resolving.end(), inBand.begin(), inBand.end());
      }
      glDisable(GL_SCISSOR_TEST);
      // A resolve keeps its place, so the band is resolved into a picture of its own first.
      for (const Rect& part : resolving) {
        Blit(target.bandFramebuffer, Shifted(part, top), target.band.framebuffer, Shifted(part, top));
        Blit(target.band.framebuffer, Shifted(part, top), target.scenes.framebuffer, part);
      }
    }
    std::erase_if(waiting, [&](WaitingScene& scene) {
      if (!mine(scene)) return false;
      spare.push_back(std::move(scene.streams));
      return true;
    });
  }

  /// Draws each batch in each of `regions` that it reaches, with the target's row `top` at the bottom of the
  /// framebuffer.
  void DrawBatches(const RenderPass& pass, const Batches& list, Streams& streams,
                   std::span<const Rect> regions, bool limited, int top) {
    if (list.batches.empty()) return;
    Bind(streams);
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const auto& [state, firstIndex] = list.batches[i];
      Apply(state, pass);
      for (const Rect& region : regions) {
        const std::optional<Rect> area = state.clip ? Overlap(*state.clip, region) : region;
        if (!area) continue;
        Scissor(Shifted(*area, top), state.clip || limited);
        glDrawElements(GL_TRIANGLES, list.CountOf(i), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
      }
    }
  }

  static Rect Shifted(const Rect& area, int top) {
    return {area.min - Vec2(0, top), area.max - Vec2(0, top)};
  }

  void Bind(Streams& streams) {
    glBindBuffer(GL_ARRAY_BUFFER, streams.vertices.id);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 4, GL_FLOAT, offsetof(Vertex, coords));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, glyphOutline));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streams.indices.id);
  }

  void Apply(const DrawState& state, const RenderPass& pass) {
    programs.Use(state, pass);
    Switch(GL_BLEND, state.blend);
    glDepthMask(!state.blend);
    if (!state.texture) return;

    const bool smooth = state.alwaysSmooth || state.texture->filterMode == FilterMode::Bilinear;
    const GLint wrap = state.texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, state.texture->DeviceId());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  /// What the window shows, as far as a picture shown in it again depends on.
  struct Shown {
    TextureId picture = 0;
    std::optional<TextureId> bars;
    Rect area;
    Vec2 window;

    bool operator==(const Shown&) const = default;
  };

  Window& window;
  std::optional<Shown> shown;
  GlPrograms programs;
  Streams flat; ///< For what is drawn at once
  std::vector<WaitingScene> waiting;
  std::vector<Streams> spare;
  std::unordered_map<TextureId, GlTexture> textures;
  // Reused from band to band.
  std::vector<Rect> inBand, resolving;
  GLint maxTextureSize = 0;
};

} // namespace

std::unique_ptr<RenderDevice> CreateGlDevice(Window& window) { return std::make_unique<GlDevice>(window); }

} // namespace Engine
