#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "engine/device/window.h"
#include "engine/render/gl_programs.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// On a software rasteriser four samples cost about what a smoothing filter over the finished picture does,
// and they keep thin outlines whole. Overlays are painted after the resolve and pay nothing for them.
constexpr int kSamples = 4;

struct GlTexture {
  Vec2i size;
  GLenum layout = GL_RGBA;
  GLuint framebuffer = 0;
  bool isScene = false;
  // A scene target's samples, made when a scene is first drawn into it.
  GLuint sampledFramebuffer = 0;
  GLuint sampledBuffers[2] = {}; // colour, depth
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

void MakeSamples(GlTexture& texture) {
  texture.sampledFramebuffer = BindNewFramebuffer();
  glGenRenderbuffers(2, texture.sampledBuffers);
  AttachSampledBuffer(texture.sampledBuffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, texture.size);
  AttachSampledBuffer(texture.sampledBuffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, texture.size);
}

void FreeSamples(GlTexture& texture) {
  glDeleteFramebuffers(1, &texture.sampledFramebuffer);
  glDeleteRenderbuffers(2, texture.sampledBuffers);
  texture.sampledFramebuffer = 0;
  texture.sampledBuffers[0] = texture.sampledBuffers[1] = 0;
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

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

/// A bound buffer that is refilled for every pass. It only ever grows, since fresh memory is slow to touch.
struct Stream {
  void Fill(std::span<const std::byte> bytes) {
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
  size_t capacity = 0;
};

/// Whatever it leaves undeleted goes with the window's context.
class GlDevice final : public RenderDevice {
 public:
  explicit GlDevice(Window& window) : window(window) {
    GLuint layout, buffers[2];
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 4, GL_FLOAT, offsetof(Vertex, coords));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, glyphOutline));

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
    GLuint id;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, isDistance ? GL_R8 : GL_RGBA8, size.x, size.y);

    textures[id] = {size, GLenum(isDistance ? GL_RED : GL_RGBA), BindNewFramebuffer(),
                    format == TextureFormat::SceneTarget};
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    if (cleared) ClearColor(Color::Clear());
    return id;
  }

  void DestroyTexture(TextureId id) override {
    GlTexture& texture = textures.at(id);
    glDeleteFramebuffers(1, &texture.framebuffer);
    FreeSamples(texture);
    glDeleteTextures(1, &id);
    textures.erase(id);
  }

  void ReleaseSamples(TextureId id) override {
    if (GlTexture& texture = textures.at(id); texture.sampledFramebuffer) FreeSamples(texture);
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
    GlTexture& target = textures.at(pass.target->DeviceId());
    const bool sampled = pass.isScene && target.isScene;
    vertexStream.Fill(std::as_bytes(std::span(list.vertices)));
    indexStream.Fill(std::as_bytes(std::span(list.indices)));
    if (sampled && !target.sampledFramebuffer) {
      Rehearse(pass, list);
      MakeSamples(target);
    }
    const Rect whole[] = {{{}, target.size}};
    const std::span<const Rect> regions = pass.regions.empty() ? whole : pass.regions;
    glBindFramebuffer(GL_FRAMEBUFFER, sampled ? target.sampledFramebuffer : target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    Switch(GL_DEPTH_TEST, sampled);
    glDepthMask(GL_TRUE);
    if (pass.clearColor || sampled) {
      for (const Rect& region : regions) {
        Scissor(region, regions.size() > 1 || region != whole[0]);
        if (pass.clearColor) ClearColor(*pass.clearColor);
        if (sampled) glClear(GL_DEPTH_BUFFER_BIT);
      }
    }

    for (size_t i = 0; i < list.batches.size(); ++i) {
      const DrawState& state = list.batches[i].state;
      Apply(state, pass);
      for (const Rect& region : regions) {
        const std::optional<Rect> area = state.clip ? Overlap(*state.clip, region) : region;
        if (!area) continue;
        Scissor(*area, state.clip || regions.size() > 1 || region != whole[0]);
        DrawBatch(list, i);
      }
    }
    glDisable(GL_SCISSOR_TEST);
  }

  void Resolve(TextureId id, std::span<const Rect> regions) override {
    const GlTexture& target = textures.at(id);
    if (!target.sampledFramebuffer) return;
    // Each region, and no more: outside them the picture may hold what was painted over the scenes.
    const Rect whole[] = {{{}, target.size}};
    for (const Rect& region : regions.empty() ? whole : regions)
      Blit(target.sampledFramebuffer, region, target.framebuffer, region);
  }

  void Copy(TextureId from, TextureId to, std::span<const Rect> regions) override {
    const GlTexture& source = textures.at(from);
    const Rect whole[] = {{{}, source.size}};
    for (const Rect& region : regions.empty() ? whole : regions)
      Blit(source.framebuffer, region, textures.at(to).framebuffer, region);
  }

  void Present(TextureId id, std::optional<TextureId> bars,
               std::optional<std::span<const Rect>> changed) override {
    const GlTexture& target = textures.at(id);
    const Shown now{id, bars, window.PictureArea(), window.PixelSize()};
    // A window that has just changed may be handed its new buffer a few frames late, and only whole copies
    // are sure to fill that.
    constexpr int kSettlingPresents = 30;
    presentsSame = now == shown ? std::min(presentsSame + 1, kSettlingPresents + 1) : 0;
    const bool same = presentsSame > kSettlingPresents;
    shown = now;
    // A copy of the whole picture to the window costs a software rasteriser about a quarter of a core, so a
    // window that still shows the last picture gets only what changed.
    const bool inPlace = changed && same && window.KeepsPicture();
    if (inPlace) {
      Rect around;
      for (const Rect& region : ForCopying(*changed, around)) CopyChanged(target, region, now.area);
      glDisable(GL_SCISSOR_TEST);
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
  /// The driver builds its code for each way of drawing the first time it draws that way, and the memory that
  /// takes would come on top of a scene target's samples, the largest buffers there are. So a scene about to
  /// be drawn into new samples is first drawn into a few pixels, and that memory is handed back before they
  /// are made. The streams already hold the list.
  void Rehearse(const RenderPass& pass, const DrawList& list) {
    constexpr int kPixels = 16;
    GlTexture small{Vec2i(kPixels)};
    MakeSamples(small);
    glViewport(0, 0, kPixels, kPixels);
    Switch(GL_DEPTH_TEST, true);
    for (size_t i = 0; i < list.batches.size(); ++i) {
      Apply(list.batches[i].state, pass);
      DrawBatch(list, i);
    }
    glFinish();
    FreeSamples(small);
    malloc_trim(0);
  }

  /// Copies `region` of the picture to where it shows in the window. A picture shown larger is stretched
  /// whole, but only where that region reaches, one pixel of the picture further, since the filter blends
  /// neighbours: so the pixels are those of a whole copy.
  static void CopyChanged(const GlTexture& picture, const Rect& region, const Rect& area) {
    const Vec2 scale = area.Size() / Vec2(picture.size);
    if (scale == Vec2(1)) {
      Switch(GL_SCISSOR_TEST, false);
      return Blit(picture.framebuffer, region, 0, {region.min + area.min, region.max + area.min});
    }
    const Rect reached{glm::floor(area.min + (region.min - 1.f) * scale),
                       glm::ceil(area.min + (region.max + 1.f) * scale)};
    Scissor(reached, true);
    Blit(picture.framebuffer, {{}, picture.size}, 0, area);
  }

  static void DrawBatch(const DrawList& list, size_t i) {
    glDrawElements(GL_TRIANGLES, list.IndexCount(i), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(list.batches[i].firstIndex * sizeof(uint32_t)));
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
  int presentsSame = 0;
  GlPrograms programs;
  Stream vertexStream{GL_ARRAY_BUFFER};
  Stream indexStream{GL_ELEMENT_ARRAY_BUFFER};
  std::unordered_map<TextureId, GlTexture> textures;
  GLint maxTextureSize = 0;
};

} // namespace

std::unique_ptr<RenderDevice> CreateGlDevice(Window& window) { return std::make_unique<GlDevice>(window); }

} // namespace Engine
