#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/render/render_device.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// A few parts of a texture, in texels. More than it holds are joined into its last.
class TexelAreas {
 public:
  void Add(const Rect& area) {
    if (count < areas.size()) {
      areas[count++] = area;
    } else {
      areas.back() = areas.back().Including(area.min).Including(area.max);
    }
  }

  std::span<const Rect> All() const { return {areas.data(), count}; }

 private:
  std::array<Rect, 4> areas;
  size_t count = 0;
};

/// A picture on the device; no copy stays in main memory. Row 0 and v = 0 are at the bottom.
/// As an authored field it names a picture, which it holds whole and repeating.
class Texture {
 public:
  /// Gives the pixels of a texture that the device holds only while something draws it.
  using Source = std::function<Image()>;

  /// At least one pixel each way, and transparent unless not `cleared`; see `RenderDevice::CreateTexture`.
  explicit Texture(Vec2i size, TextureFormat format = TextureFormat::Color, bool cleared = true);
  explicit Texture(const Image& image);
  /// Not on the device until it is first drawn, and read from `source` again whenever it is drawn after
  /// `GiveUp`. The pixels it gives must have `size`, and be the same each time.
  Texture(Vec2i size, Source source);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  /// Null for an unknown name.
  static std::shared_ptr<Texture> Load(const std::string& name);
  /// Whether `texture` has been made and not yet destroyed, for what holds it by a bare pointer.
  static bool Lives(const Texture* texture);

  Vec2i Size() const { return size; }
  int Width() const { return size.x; }
  int Height() const { return size.y; }

  /// Copies `image` in, with its bottom left at `origin`. Throws `std::out_of_range` unless it fits.
  void Write(const Image& image, Vec2i origin = {});
  /// Replaces every pixel, row by row.
  void SetPixels(std::span<const Color> colors);

  RenderDevice::TextureId DeviceId() const { return id; }
  /// Notes that a draw wants the texture, putting it back on the device first if it was given up.
  void Want() const;
  /// Whether a draw has wanted it since the last call.
  bool TakeWanted() { return std::exchange(wanted, false); }
  /// Frees the device's copy of a texture with a source, until it is wanted again.
  void GiveUp();
  bool OnDevice() const { return onDevice; }
  TextureFormat Format() const { return format; }
  /// Changes whenever the pixels may have, and is never the same for two textures.
  uint64_t Version() const { return version; }
  /// Where the pixels may have changed since the texture had `earlier` version: none if they have not, and
  /// nothing if that is no longer known.
  std::optional<TexelAreas> ChangedSince(uint64_t earlier) const;
  void MarkChanged();
  void MarkChanged(std::span<const Rect> texels);

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;

 protected:
  mutable std::weak_ptr<RenderDevice> device; // a texture may outlive the window

 private:
  struct Change {
    uint64_t from = 0;
    TexelAreas texels;
  };

  Vec2i size;
  TextureFormat format;
  Source source;
  mutable RenderDevice::TextureId id = 0;
  mutable bool onDevice = false;
  mutable bool wanted = false;
  uint64_t version = 0;
  std::array<Change, 4> changes; ///< The latest, in turn
  size_t changeCount = 0;
};

} // namespace Engine
