/*
 * Turns 2D painting calls into vertices and indices of a shared draw list. Each call first chooses
 * the draw state through Use, which carries the current clip, and then places its shape through
 * the current transform, so both must be set before the calls that they should affect. Pictures
 * that stay square to the pixels are also recorded in the list, with the index where their
 * triangles start.
 */
#include "engine/render/overlay.h"

#include <algorithm>

#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace Engine {

void Overlay::Use(const Texture* texture, Program program) {
  list.Use({.program = program, .texture = texture, .clip = clip});
}

// Needs a transform that can be inverted. All four corners are taken because a turned box has its
// extremes at corners other than min and max.
Rect Overlay::ToLocal(const Rect& pixels) const {
  const Mat4 toLocal = glm::inverse(transform);
  const auto local = [&](Vec2 point) { return Vec2(TransformPoint(toLocal, Vec3(point, 0))); };
  const Vec2 corner = local(pixels.min);
  return Rect{corner, corner}
      .Including(local(pixels.max))
      .Including(local({pixels.min.x, pixels.max.y}))
      .Including(local({pixels.max.x, pixels.min.y}));
}

void Overlay::Fill(const Rect& area, Color color) {
  if (color.a <= 0) return;
  Use(nullptr);
  list.Rectangle(transform, area, {}, {.color = Pixel::Of(color)});
}

std::optional<DrawList::Painted> Overlay::Square(const Rect& area, const Rect& picture) const {
  // Only a transform that scales, mirrors and moves keeps a box a box.
  if (transform[0].y != 0 || transform[1].x != 0) return std::nullopt;
  // A mirroring transform swaps the ends. With x scaled by -1, an area from 0 to 10 runs from 0 to
  // -10; the pixels are put in order as -10 to 0, and the picture's x range is reversed below to
  // match.
  const Vec2 from(TransformPoint(transform, Vec3(area.min, 0))),
      to(TransformPoint(transform, Vec3(area.max, 0)));
  DrawList::Painted painted{.pixels = {glm::min(from, to), glm::max(from, to)}, .uv = picture, .clip = clip};
  for (int axis = 0; axis < 2; ++axis) {
    if (from[axis] > to[axis]) std::swap(painted.uv.min[axis], painted.uv.max[axis]);
  }
  // This is where the next triangles will begin, so Square has to be called before the rectangle
  // that it describes is added to the list.
  painted.firstIndex = uint32_t(list.indices.size());
  return painted;
}

void Overlay::DrawTexture(const Texture& texture, const Rect& area, const Rect& uv, Color color) {
  if (color.a <= 0) return;
  Use(&texture);
  if (auto showing = Square(area, uv)) {
    showing->texture = &texture;
    list.showings.push_back(*showing);
  }
  list.Rectangle(transform, area, uv, {.coords = {0, 0, 1, 0}, .color = Pixel::Of(color)});
}

void Overlay::DrawSprite(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
  if (color.a <= 0) return;
  Use(sprite.texture.get());
  // Drawn in one piece and not see-through, it may hide what lies under it.
  const bool sliced = borderScale > 0 && sprite.border != Sprite::Border();
  // The alpha is tested as encoded, since that is what gets drawn.
  if (sprite.texture && !sliced && Pixel::Of(color).a == 255) {
    if (auto cover = Square(area, {{}, sprite.Size()})) {
      cover->sprite = &sprite;
      list.covers.push_back(*cover);
    }
  }
  sprite.Draw(list, transform, area, Pixel::Of(color), borderScale);
}

void Overlay::DrawTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                            std::span<const uint16_t> indices) {
  Use(texture);
  const uint32_t first = list.NextVertex();
  for (const auto& [position, uv, color] : vertices) {
    list.vertices.push_back(
        {TransformPoint(transform, Vec3(position, 0)), Vec4(uv, texture ? 1 : 0, 0), Pixel::Of(color)});
  }
  // The caller counts from its own first vertex. With 100 vertices already in the list, its index
  // 2 becomes 102.
  for (const uint16_t index : indices) list.indices.push_back(first + index);
}

void Overlay::DrawGlyph(Font& font, char32_t character, Vec2 pen, const GlyphStyle& style) {
  const Font::Picture& picture = font.PictureOf(character);
  // The transform's y axis gives the scale, so a size of 32 under a transform that doubles makes
  // 64 pixels per em.
  const float pixelsPerEm = style.size * glm::length(Vec2(transform[1]));
  if (!picture.texture || pixelsPerEm <= 0) return;

  // The spread in ems covers half the field's range. Dividing by the pixels per em gives the
  // field's change over one screen pixel, and multiplying by the outline gives its width in the
  // field.
  constexpr float kFieldPerEm = 0.5f / Font::kSpread;
  const float outline = std::clamp(style.outline, 0.f, Font::kMaxOutline);
  const Vertex look{.coords = {0, 0, kFieldPerEm / pixelsPerEm, kFieldPerEm * outline},
                    .color = Pixel::Of(style.color),
                    .glyphOutline = Pixel::Of(style.outlineColor)};

  // Most of the field's margin is empty, and leaving it out halves the pixels to shade.
  const float spare = std::max(0.f, Font::kSpread - outline - 1 / pixelsPerEm);
  // The picture is cut by the same share as the area, so the glyph keeps its size and place.
  const Vec2 uvSpare = spare * picture.uv.Size() / picture.area.Size();
  const Rect area{pen + (picture.area.min + spare) * style.size,
                  pen + (picture.area.max - spare) * style.size};
  Use(picture.texture, Program::Glyph);
  list.Rectangle(transform, area, {picture.uv.min + uvSpare, picture.uv.max - uvSpare}, look);
}

} // namespace Engine
