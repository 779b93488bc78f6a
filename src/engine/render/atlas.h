#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// Packs small pictures into a few large textures, so that they can share draw calls. Room is never taken
/// back. A page is not cleared, since whoever reserves room writes all of it; a driver that zeroes a texture
/// as it makes it (the software rasteriser does) still takes the whole page at once.
class Atlas {
 public:
  struct Slot {
    std::shared_ptr<Texture> texture;
    Vec2i origin;
  };

  /// The first page is `firstPage` pixels wide and high, and any after it `laterPages`.
  Atlas(int firstPage, int laterPages, TextureFormat format);
  ~Atlas();

  /// What is longer than a quarter of a page gets a texture of its own.
  Slot Reserve(Vec2i size);
  /// Whether room for `size` would be on a page.
  bool Takes(Vec2i size) const { return size.x <= firstPage / 4 && size.y <= firstPage / 4; }
  /// Whether `texture` is one of the pages.
  bool Holds(const Texture& texture) const;

 private:
  struct Page;

  int firstPage, laterPages;
  TextureFormat format;
  std::vector<std::unique_ptr<Page>> pages;
};

} // namespace Engine
