/*
 * Hands out room by trying the pages in the order they were made, and adds one when none has
 * space.
 */
#include "engine/render/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace Engine {

// The packer points into `nodes` and into itself, so a page must stay at one address, which the
// unique_ptr in `pages` gives it.
struct Atlas::Page {
  Page(int size, TextureFormat format)
      : texture(std::make_shared<Texture>(Vec2i(size), format, false)), nodes(size) {
    stbrp_init_target(&packer, size, size, nodes.data(), size);
  }

  std::shared_ptr<Texture> texture;
  std::vector<stbrp_node> nodes;
  stbrp_context packer;
};

Atlas::Atlas(int firstPage, int laterPages, TextureFormat format)
    : firstPage(firstPage), laterPages(laterPages), format(format) {}
Atlas::~Atlas() = default;

Atlas::Slot Atlas::Reserve(Vec2i size) {
  if (!Takes(size)) return {std::make_shared<Texture>(size, format, false), {}};

  // This ends because an empty page has room for whatever passes Takes, provided `laterPages` is
  // at least a quarter of `firstPage`.
  for (size_t i = 0;; ++i) {
    if (i == pages.size()) pages.push_back(std::make_unique<Page>(i == 0 ? firstPage : laterPages, format));
    stbrp_rect rect{.w = stbrp_coord(size.x), .h = stbrp_coord(size.y)};
    if (stbrp_pack_rects(&pages[i]->packer, &rect, 1)) return {pages[i]->texture, {rect.x, rect.y}};
  }
}

bool Atlas::Holds(const Texture& texture) const {
  return std::ranges::any_of(pages, [&](const auto& page) { return page->texture.get() == &texture; });
}

} // namespace Engine
