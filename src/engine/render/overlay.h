#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"

namespace Engine {

class Font;
struct Sprite;

struct OverlayVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct GlyphStyle {
  float size = 32; ///< One em, before the transform.
  Color color;
  Color outlineColor = Color::Black();
  float outline = 0; ///< In ems, outside the glyph; at most `Font::kMaxOutline`.
};

/// Paints in 2D over what the cameras drew, in the order of the calls. Positions go through the transform to
/// screen pixels, which start at the bottom left. See `Graphics::AddPainter`.
class Overlay {
 public:
  Overlay(DrawList& list, Vec2 size) : Overlay(list, size, {{}, size}) {}
  Overlay(DrawList& list, Vec2 size, Rect picture) : list(list), size(size), picture(picture) {}

  Vec2 Size() const { return size; }
  /// Where the picture lies in what this paints: all of it, or the middle of the bars around it, in whose
  /// pixels the transform then ends.
  Rect Picture() const { return picture; }
  /// The box around an area of pixels in the coordinates that the transform takes.
  Rect ToLocal(const Rect& pixels) const;
  void SetTransform(const Mat4& toScreen) { transform = toScreen; }
  /// In screen pixels, whatever the transform.
  void SetClip(std::optional<Rect> area) { clip = area; }

  void Fill(const Rect& area, Color color);
  void DrawTexture(const Texture& texture, const Rect& area, const Rect& uv, Color color);
  /// See `Sprite::Draw` for `borderScale`.
  void DrawSprite(const Sprite& sprite, const Rect& area, Color color, float borderScale = 0);
  /// Plain colour when `texture` is null.
  void DrawTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                     std::span<const uint16_t> indices);

  /// `pen` is on the baseline. A wide outline would cover the neighbouring glyph's face, so draw the whole
  /// text with its outline and then once more without; the two share a draw call.
  void DrawGlyph(Font& font, char32_t character, Vec2 pen, const GlyphStyle& style);

 private:
  void Use(const Texture* texture, Program program = Program::Picture);
  /// Where `area`, showing `picture` of something, is painted, if it stays square to the pixels.
  std::optional<DrawList::Painted> Square(const Rect& area, const Rect& picture) const;

  DrawList& list;
  Vec2 size;
  Rect picture;
  Mat4 transform{1};
  std::optional<Rect> clip;
};

} // namespace Engine
