/*
 * Turns a pixel rectangle of a texture into what drawing needs: a box in units around the pivot,
 * texture coordinates as fractions, and one quad, or up to nine where a border keeps its width.
 * Opacity is answered from the picture file instead, decoded at the first question and then kept
 * in the sprite.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/picture_library.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) { return Graphics::Library().LoadSprite(name); }

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  const Rect whole{{}, texture->Size()};
  return std::make_shared<Sprite>(Sprite{std::move(texture), whole, pivot, pixelsPerUnit});
}

Rect Sprite::Bounds() const {
  const Vec2 size = Size() / pixelsPerUnit;
  return {-pivot * size, (1.f - pivot) * size};
}

Rect Sprite::Uv() const {
  const Vec2 size = texture->Size();
  return {rect.min / size, rect.max / size};
}

float Sprite::AlphaAt(Vec2 pixel) const {
  if (file.empty()) return 1;
  if (!pixels) pixels = std::make_shared<Image>(Image::LoadPng(file));
  // The far edge counts as the last pixel: in a picture 64 wide, x = 64 reads column 63.
  const Vec2i at = glm::clamp(Vec2i(pixel), Vec2i(0), pixels->size - 1);
  return float(pixels->At(at.x, at.y).a) / 255;
}

// Row by row: above each row, how far each column is opaque is a skyline, and the largest box standing on
// that row is the widest under each of its heights.
Rect Sprite::OpaqueBoxOf(const Image& image) {
  std::vector<int> heights(size_t(image.size.x) + 1, 0); // the last stays 0 and ends every row's skyline
  std::vector<int> rising;
  Rect best;
  float bestArea = 0;
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x)
      heights[size_t(x)] = image.At(x, y).a == 255 ? heights[size_t(x)] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= image.size.x; ++x) {
      // Columns wait here in order of rising height until a lower or equal one ends their boxes.
      // With heights 2, 3, 1, column 2 ends the 3 (area 3) and then the 2, which spans columns 0
      // and 1 (area 4).
      while (!rising.empty() && heights[size_t(rising.back())] >= heights[size_t(x)]) {
        const int height = heights[size_t(rising.back())];
        rising.pop_back();
        const int from = rising.empty() ? 0 : rising.back() + 1;
        if (const auto area = float(height) * float(x - from); area > bestArea) {
          bestArea = area;
          best = {{float(from), float(y + 1 - height)}, {float(x), float(y + 1)}};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

void Sprite::Draw(DrawList& list, const Mat4& transform, const Rect& area, Pixel color,
                  float borderScale) const {
  const Vertex style{.coords = {0, 0, 1, 0}, .color = color};
  const Rect uv = Uv();
  if (borderScale <= 0 || border == Border()) return list.Rectangle(transform, area, uv, style);

  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // The floor of 1e-3 avoids dividing by zero on an axis without margins. Margins of 20 + 20
  // pixels in an area 20 units wide give 0.5, so a scale of 1 drops to 0.5 and the middle column
  // vanishes.
  const Vec2 room = glm::max(area.Size(), 0.f) / glm::max(low + high, 1e-3f);
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 texel = 1.f / Vec2(texture->Size());
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  // Not scaled: squeezed margins still show their whole strip of the texture.
  const Vec2 uvs[] = {uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      if (cell.Width() <= 0 || cell.Height() <= 0) continue;
      list.Rectangle(transform, cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, style);
    }
  }
}

} // namespace Engine
