/*
 * Lays out marked-up text within a rectangle, shrinks it until it fits, and draws it. `Laid` is
 * the centre: arranging, drawing and link lookup all go through it, and it works anew only when
 * the text or another input has changed. It also fills `links` and makes sure that `font` is set,
 * so its callers use both only after calling it.
 */
#include "engine/canvas/label.h"

#include "engine/render/font.h"
#include "engine/render/overlay.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.3f;

} // namespace

REGISTER_TYPE(Label, SetText);

Font& Label::Typeface() {
  if (!font) font = Font::Default();
  return *font;
}

const TextLayout& Label::Laid() {
  const Inputs inputs{Area(), &Typeface(), size, lineSpacing, align.min, wrap, richText};
  // The inputs are compared by value, so fields can be set directly without marking the label as
  // changed. The font is compared by address.
  if (inputs == laidInputs && text == laidText) return layout;
  laidInputs = inputs;
  laidText = text;

  RichText parsed = RichText::Parse(text, richText);
  const Vec2 room(fitWidth ? INFINITY : inputs.area.Width() + 0.5f, inputs.area.Height());
  // Tries shares of 1, 0.94, 0.88 and so on, 20 at the most. If none fits, the last layout stays,
  // at about 0.31 of the size: 48 becomes roughly 15.
  for (float share = 1; share >= kSmallestShare; share *= kShrinkStep) {
    layout = TextLayout::Arrange(parsed, *font, {inputs.area, size * share, lineSpacing, align.min, wrap});
    if (layout.size.x <= room.x && layout.size.y <= room.y) break;
  }
  links = std::move(parsed.links);
  return layout;
}

std::optional<std::string> Label::LinkAt(Vec2 point) {
  const Vec2 local = Object().ToLocal({point, 0});
  for (const TextLayout::Glyph& glyph : Laid().glyphs) {
    if (glyph.style.link >= 0 && glyph.Cell().Contains(local)) return links[glyph.style.link];
  }
  return std::nullopt;
}

void Label::Arrange() {
  // The width has no limit in this mode, so only the height can shrink the text. The new width
  // changes the area, so the next `Laid` lays the text out again.
  if (fitWidth) GetRect().SetSize({Laid().size.x, Area().Height()});
}

void Label::Draw(Overlay& overlay, Color tint) {
  const std::vector<TextLayout::Glyph>& glyphs = Laid().glyphs;
  tint.a *= color.a;
  const Color edge = outlineColor * tint;
  const auto drawEdges = [&](float drop) {
    for (const auto& glyph : glyphs) {
      if (glyph.code == '\n' || glyph.code == TextLayout::kBreakPoint) continue;
      overlay.DrawGlyph(*font, glyph.code, glyph.pen - Vec2(0, drop * glyph.size),
                        {glyph.size, edge, edge, outline});
    }
  };
  // Edges of the whole text come before its faces, or a glyph's outline would cover the face of
  // its neighbour.
  if (shadow > 0) drawEdges(shadow);
  if (outline > 0) drawEdges(0);

  for (const auto& [code, pen, glyphSize, advance, style] : glyphs) {
    if (code == '\n' || code == TextLayout::kBreakPoint) continue;
    // A colour from the mark-up replaces the label's own. The label's alpha is left out because
    // `tint` has it already.
    const Color face = style.color.value_or(Color{color.r, color.g, color.b}) * tint;
    overlay.DrawGlyph(*font, code, pen, {glyphSize, face, face});
    if (style.underline)
      overlay.Fill({pen - Vec2(0, 0.18f * glyphSize), pen + Vec2(advance, -0.1f * glyphSize)}, face);
  }
}

} // namespace Engine
