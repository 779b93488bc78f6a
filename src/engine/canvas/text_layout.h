#pragma once

#include "engine/canvas/rich_text.h"

namespace Engine {

class Font;

/// Text broken into lines and placed in a box. The block runs from the top of the first line's capitals to
/// the last baseline, which is what looks centred.
struct TextLayout {
  struct Options {
    Rect box;
    float fontSize = 0;
    float lineSpacing = 1; ///< In ems, from baseline to baseline.
    Vec2 alignment;        ///< 0 to 1 across the box, from its bottom left.
    bool wrap = false;
  };
  struct Glyph {
    char32_t code;
    Vec2 pen;
    float size;
    float advance;
    RichText::Style style;

    Rect Cell() const { return {pen - Vec2(0, size * 0.25f), pen + Vec2(advance, size * 0.9f)}; }
  };

  /// Where a text's words meet, such as those of a name in ideographs; it takes no room and is not drawn.
  static constexpr char32_t kBreakPoint = 0x200B;

  /// Lines break after spaces and between ideographs, and inside a word only when it is longer than a line. A
  /// text that marks its break points is taken for words: its ideographs break only there and after spaces.
  static TextLayout Arrange(const RichText& text, Font& font, const Options& options);

  std::vector<Glyph> glyphs;
  Vec2 size;
  Vec2 end; ///< The pen after the last character.
};

} // namespace Engine
