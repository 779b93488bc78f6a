#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/picture_library.h"

namespace Engine {
namespace {

constexpr int kPixelsPerEm = 48;
constexpr int kGlyphPage = 512;
constexpr float kUnitsPerEm = kPixelsPerEm * 64; // FreeType counts in 64ths of a pixel
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// Fallback faces come in a light weight only, and are thickened to match the first.
constexpr FT_Pos kFallbackEmboldening = 100;

} // namespace

std::shared_ptr<Atlas> Font::NewGlyphAtlas() {
  // The driver takes all of a page's memory as it makes it. The glyphs of a game in Latin letters fill less
  // than one small page, and Chinese takes a few more of the same size.
  return std::make_shared<Atlas>(kGlyphPage, kGlyphPage, TextureFormat::Distance);
}

struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("can't start FreeType");
    const FT_Int spread = FT_Int(std::lround(kSpread * kPixelsPerEm));
    FT_Property_Set(library, "bsdf", "spread", &spread);
  }
  ~Faces() { FT_Done_FreeType(library); }

  /// The face of `files[i]`, read now if need be. A fallback is read only once a character needs it: the
  /// Chinese one takes memory that a game in Latin letters would never use.
  FT_Face Open(size_t i) {
    if (list[i]) return list[i];
    if (FT_New_Face(library, files[i].c_str(), 0, &list[i]) || FT_Set_Pixel_Sizes(list[i], 0, kPixelsPerEm)) {
      throw std::runtime_error("can't read the font " + files[i]);
    }
    return list[i];
  }

  FT_Library library = nullptr; // owns the faces
  std::vector<std::string> files;
  std::vector<FT_Face> list; ///< Of the files, null until read
  float capHeight = 0;
};

Font::Font(const std::vector<std::string>& files, std::shared_ptr<Atlas> glyphs)
    : faces(std::make_unique<Faces>()), atlas(glyphs ? std::move(glyphs) : NewGlyphAtlas()) {
  if (files.empty()) throw std::runtime_error("a font needs a file");
  for (const std::string& file : files) {
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("can't read the font " + file);
  }
  faces->files = files;
  faces->list.resize(files.size());
  FT_Load_Char(faces->Open(0), 'H', kLoadFlags);
  faces->capHeight = faces->list[0]->glyph->metrics.horiBearingY / kUnitsPerEm;
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& name) { return Graphics::Library().LoadFont(name); }

float Font::Ascent() const { return float(faces->list[0]->ascender) / faces->list[0]->units_per_EM; }
float Font::Descent() const { return -float(faces->list[0]->descender) / faces->list[0]->units_per_EM; }
float Font::CapHeight() const { return faces->capHeight; }

bool Font::Has(char32_t character) { return Find(character).index != 0; }
float Font::Advance(char32_t character) { return Find(character).advance; }

float Font::Kerning(char32_t left, char32_t right) {
  const Glyph &first = Find(left), &second = Find(right);
  if (first.face != second.face) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(faces->list[first.face], first.index, second.index, FT_KERNING_UNFITTED, &kerning);
  return kerning.x / kUnitsPerEm;
}

const Font::Picture& Font::PictureOf(char32_t character) {
  Glyph& glyph = Find(character);
  if (!glyph.picture) glyph.picture = Render(glyph);
  return *glyph.picture;
}

Font::Glyph& Font::Find(char32_t character) {
  const auto [entry, isNew] = glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  // A control character, such as the end of a line, is in no face: not worth reading a fallback for.
  const size_t searched = character < U' ' ? 1 : faces->list.size();
  for (size_t i = 0; i < searched && !glyph.index; ++i) {
    glyph.index = FT_Get_Char_Index(faces->Open(i), character);
    if (glyph.index) glyph.face = i;
  }
  const FT_Face face = faces->list[glyph.face];
  if (!FT_Load_Glyph(face, glyph.index, kLoadFlags)) glyph.advance = face->glyph->advance.x / kUnitsPerEm;
  return glyph;
}

Font::Picture Font::Render(const Glyph& glyph) {
  const FT_Face face = faces->list[glyph.face];
  const FT_GlyphSlot slot = face->glyph;
  if (FT_Load_Glyph(face, glyph.index, kLoadFlags) || slot->outline.n_points == 0) return {};
  if (glyph.face > 0) FT_Outline_Embolden(&slot->outline, kFallbackEmboldening);
  // The field is made from a bitmap: made straight from the outline it is wrong where contours overlap.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

  const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
  const auto [texture, origin] = atlas->Reserve(size + 1);
  // The atlas leaves its room as it was, and smooth sampling at the glyph's edge reads the empty margin.
  std::vector<uint8_t> field(size_t((size.x + 1) * (size.y + 1)));
  for (int row = 0; row < size.y; ++row) {
    const uint8_t* from = slot->bitmap.buffer + std::ptrdiff_t(row) * slot->bitmap.pitch;
    std::copy(from, from + size.x, field.begin() + std::ptrdiff_t(row) * (size.x + 1));
  }
  Graphics::Device()->Write(texture->DeviceId(), origin, size + 1, field.data());

  // The bitmap has its top row first, so v runs downwards.
  const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y), page = texture->Size();
  return {texture.get(),
          {corner / float(kPixelsPerEm), (corner + Vec2(size)) / float(kPixelsPerEm)},
          {Vec2(origin.x, origin.y + size.y) / page, Vec2(origin.x + size.x, origin.y) / page}};
}

} // namespace Engine
