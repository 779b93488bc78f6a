#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"

namespace Engine {

/// A typeface with fallbacks, drawn from distance fields so that it is sharp at any size and can be outlined.
/// All lengths are in ems: multiply by the font size. Metrics are the same on every device.
class Font {
 public:
  /// The widest outline that a glyph's field can give.
  static constexpr float kMaxOutline = 0.16f;
  /// How far the field reaches to either side of a glyph's edge.
  static constexpr float kSpread = 10.f / 48;

  struct Picture {
    const Texture* texture = nullptr; ///< Null for a space.
    Rect area;                        ///< From the pen on the baseline, with the spread around it.
    Rect uv;
  };

  /// Each character comes from the first file that has it. Throws `std::runtime_error` for a bad file. The
  /// glyphs go into `glyphs`, which other fonts may share, or into an atlas of the font's own.
  explicit Font(const std::vector<std::string>& files, std::shared_ptr<Atlas> glyphs = nullptr);
  ~Font();

  /// A page of glyphs that several fonts may share.
  static std::shared_ptr<Atlas> NewGlyphAtlas();

  /// A weight of the game's typeface: "Medium", "Bold" or "ExtraBold". Null for any other name.
  static std::shared_ptr<Font> Load(const std::string& name);
  static std::shared_ptr<Font> Default() { return Load("Bold"); }

  float Ascent() const;
  /// Positive, below the baseline.
  float Descent() const;
  float LineHeight() const { return Ascent() + Descent(); }
  /// The height of capitals, which is what looks centred in a button.
  float CapHeight() const;

  bool Has(char32_t character);
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  /// Rendered on first use.
  const Picture& PictureOf(char32_t character);

 private:
  struct Faces;
  struct Glyph {
    size_t face = 0;
    unsigned index = 0;
    float advance = 0;
    std::optional<Picture> picture;
  };

  Glyph& Find(char32_t character);
  Picture Render(const Glyph& glyph);

  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::shared_ptr<Atlas> atlas;
};

} // namespace Engine
