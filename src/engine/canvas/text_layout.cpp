/*
 * Breaks a text into lines and gives each glyph its pen. `Arrange` measures all glyphs once, then
 * takes line after line off the front with `LineLength`, stacking them downwards from zero. Only
 * when the total height is known does it shift every pen to suit the vertical alignment.
 */
#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/render/font.h"

namespace Engine {
namespace {

using Glyph = TextLayout::Glyph;

bool IsIdeograph(char32_t code) { return code >= 0x2E80; }
bool IsWidePunctuation(char32_t code) { return (code >= 0x3000 && code <= 0x303F) || code >= 0xFF00; }

constexpr char32_t kNoBreakSpace = 0xA0;

/// `words`: the text marks where its words meet (with `TextLayout::kBreakPoint`), so ideographs break only
/// there; otherwise between any two.
bool MayBreakBetween(char32_t before, char32_t after, bool words) {
  // Tested first, so that even after a break point no line starts with a space or wide
  // punctuation.
  if (after == ' ' || IsWidePunctuation(after)) return false;
  if (before == kNoBreakSpace || after == kNoBreakSpace) return false;
  if (before == TextLayout::kBreakPoint) return true;
  return before == ' ' || (!words && (IsIdeograph(before) || IsIdeograph(after)));
}

/// How many of the glyphs go on the next line, a closing line feed included.
size_t LineLength(std::span<const Glyph> glyphs, float maxWidth, bool words) {
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(glyphs[i - 1].code, glyphs[i].code, words)) lastBreak = i;
    width += glyphs[i].advance;
    // Blanks may overhang the edge. With a width of 10 and advances of 4, "ab cd" overflows at "c"
    // and gives 3, the space included. Without a break so far the word is cut here; `i > 0` keeps
    // at least one glyph on a line, without which `Arrange` would never finish.
    if (width > maxWidth && i > 0 && glyphs[i].code != ' ') return lastBreak ? lastBreak : i;
  }
  return glyphs.size();
}

/// Without the blanks that end it.
float InkWidth(std::span<const Glyph> line) {
  float pen = 0;
  float width = 0;
  for (const Glyph& glyph : line) {
    pen += glyph.advance;
    if (glyph.code != ' ' && glyph.code != '\n') width = pen;
  }
  return width;
}

std::vector<Glyph> Measure(const RichText& text, Font& font, float fontSize) {
  std::vector<Glyph> glyphs;
  for (const auto& [code, style] : text.characters) {
    const float size = fontSize * style.scale;
    // Kerning goes into the advance of the glyph before, so that summing advances is enough to
    // place a line.
    if (!glyphs.empty()) glyphs.back().advance += font.Kerning(glyphs.back().code, code) * size;
    const bool blank = code == '\n' || code == TextLayout::kBreakPoint;
    glyphs.push_back({code, {}, size, blank ? 0 : font.Advance(code) * size, style});
  }
  return glyphs;
}

} // namespace

TextLayout TextLayout::Arrange(const RichText& text, Font& font, const Options& options) {
  const Rect& box = options.box;
  TextLayout layout{Measure(text, font, options.fontSize)};
  // An empty text skips the loop and keeps this size and end.
  layout.size.y = font.CapHeight() * options.fontSize;
  layout.end = {box.min.x + box.Width() * options.alignment.x, -layout.size.y};
  const bool words = std::ranges::find(layout.glyphs, kBreakPoint, &Glyph::code) != layout.glyphs.end();
  for (std::span<Glyph> rest = layout.glyphs; !rest.empty();) {
    const std::span line = rest.first(LineLength(rest, options.wrap ? box.Width() + 0.01f : INFINITY, words));
    const float size = std::ranges::max(line, {}, &Glyph::size).size;
    const float width = InkWidth(line);
    const bool isFirst = line.data() == layout.glyphs.data();
    // With a cap height of 0.7, glyphs of size 20 and a spacing of 1.2, the height grows 14, 38,
    // 62, and the baselines lie at -14, -38 and -62.
    layout.size = {std::max(layout.size.x, width),
                   isFirst ? font.CapHeight() * size : layout.size.y + options.lineSpacing * size};
    layout.end = {box.min.x + (box.Width() - width) * options.alignment.x, -layout.size.y};
    for (Glyph& glyph : line) {
      glyph.pen = layout.end;
      layout.end.x += glyph.advance;
    }
    rest = rest.subspan(line.size());
  }
  // In a box from 0 to 100, a block 62 high with alignment 0.5 gets its top at 81 and its last
  // baseline at 19, so 19 is left on both sides.
  const float top = box.max.y - (box.Height() - layout.size.y) * (1 - options.alignment.y);
  for (Glyph& glyph : layout.glyphs) glyph.pen.y += top;
  layout.end.y += top;
  return layout;
}

} // namespace Engine
