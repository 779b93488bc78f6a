#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/draw_list.h"

namespace Engine {

class Window;

enum class GraphicsApi { Null, OpenGLES3 };

enum class TextureFormat {
  Color,
  Distance,    ///< One byte a texel, for glyphs.
  FlatTarget,  ///< Can be drawn into, in order.
  SceneTarget, ///< Can be drawn into, with a depth buffer and anti-aliasing.
};

/// Grows from nothing at `start` to full at `end`, in units from the camera.
struct Fog {
  Color color;
  float start = 20;
  float end = 330;
};

struct RenderPass {
  const Texture* target = nullptr;
  Mat4 viewProjection;
  std::optional<Color> clearColor;
  /// Draws into the target's samples, with its depth buffer, cleared first: they become its picture when they
  /// are resolved. Otherwise paints over the picture.
  bool isScene = false;
  Fog fog;
  /// Where to draw and clear, in pixels of the target; everywhere when empty. The rest is kept.
  std::span<const Rect> regions;
};

/// All that drawing needs of the platform.
class RenderDevice {
 public:
  using TextureId = uint32_t;

  virtual ~RenderDevice() = default;

  virtual GraphicsApi Api() const = 0;
  /// Whether a read-back is better requested than waited for. On OpenGL ES it is not, and the null device
  /// must make the game take the same number of frames.
  virtual bool PrefersRequestedReadBack() const { return false; }

  /// The texture starts transparent, or with `cleared` false undefined, taking memory only as it is written.
  /// Throws `std::runtime_error` if the device can't make it.
  virtual TextureId CreateTexture(Vec2i size, TextureFormat format, bool cleared = true) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual void Write(TextureId texture, Vec2i origin, Vec2i size, const void* texels) = 0;
  /// Fills `into` from a target, starting at `origin`. Waits for the drawing to finish.
  virtual void Read(TextureId target, Vec2i origin, Image& into) = 0;

  virtual void Draw(const RenderPass& pass, const DrawList& list) = 0;
  /// Makes what the samples of a scene target hold its picture, in `regions` of it, or everywhere when empty.
  virtual void Resolve(TextureId target, std::span<const Rect> regions) = 0;
  /// Copies the pixels of `regions` of one target, or of all of it when empty, to the same place in another
  /// of the same size.
  virtual void Copy(TextureId from, TextureId to, std::span<const Rect> regions) = 0;
  /// Frees a scene target's samples and depth, which are made again when a scene is next drawn into it. Its
  /// picture stays. The next scene drawn into it must cover all of it.
  virtual void ReleaseSamples(TextureId target) = 0;
  /// Shows a target in the window, over `bars` stretched to the whole window where it has bars. `changed`
  /// says where the target differs from the last one shown, and is all of it, bars included, when absent.
  virtual void Present(TextureId target, std::optional<TextureId> bars,
                       std::optional<std::span<const Rect>> changed) = 0;
};

/// Draws nothing, and reads back transparent pixels.
class NullDevice : public RenderDevice {
 public:
  GraphicsApi Api() const override { return GraphicsApi::Null; }
  TextureId CreateTexture(Vec2i, TextureFormat, bool) override { return 0; }
  void DestroyTexture(TextureId) override {}
  void Write(TextureId, Vec2i, Vec2i, const void*) override {}
  void Read(TextureId, Vec2i, Image&) override {}
  void Draw(const RenderPass&, const DrawList&) override {}
  void Resolve(TextureId, std::span<const Rect>) override {}
  void Copy(TextureId, TextureId, std::span<const Rect>) override {}
  void ReleaseSamples(TextureId) override {}
  void Present(TextureId, std::optional<TextureId>, std::optional<std::span<const Rect>>) override {}
};

/// OpenGL ES 3 in the window's context. The window must outlive the device.
std::unique_ptr<RenderDevice> CreateGlDevice(Window& window);

} // namespace Engine
