#include "engine/render/picture_library.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/portrait.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

// Large enough for every small picture of the interface at once. A larger picture takes a texture of its own,
// which goes when nothing shows it any more. What overflows the first page is seldom enough to fill another
// as large.
constexpr int kAtlasPageSize = 1024, kAtlasLaterPageSize = 512;
constexpr int kPortraitPixels = 192;
// Long enough that a screen shown again soon after finds its pictures, and a tab switched back and forth
// doesn't read them again each time.
constexpr double kUnshownSeconds = 3;

bool ShowsPictures() { return Graphics::Api() != GraphicsApi::Null; }

std::optional<std::string> FindFile(const std::string& file) {
  std::string path = Resources::PathOf(file);
  return std::filesystem::is_regular_file(path) ? std::optional(std::move(path)) : std::nullopt;
}

const SceneObject* FindPortraitSubject(const std::string& name) {
  const SceneObject* gallery = Resources::Prototype("portraits");
  if (!gallery) return nullptr;
  const auto found = std::ranges::find(gallery->Children(), name, &SceneObject::name);
  return found == gallery->Children().end() ? nullptr : *found;
}

void ReadSettings(const std::string& name, Sprite& sprite) {
  std::ifstream file(Resources::PathOf("pictures/" + name + ".json"));
  const Value settings = ParseJson(std::string(std::istreambuf_iterator(file), {})).value_or(nullptr);
  if (const Value* pivot = settings.Find("pivot")) sprite.pivot = Authored::ReadAs<Vec2>(*pivot);
  if (const Value* scale = settings.Find("pixels-per-unit")) {
    sprite.pixelsPerUnit = Authored::ReadAs<float>(scale->AsList().at(0));
  }
  if (const Value* border = settings.Find("border")) {
    const Vec4 sides = Authored::ReadAs<Vec4>(*border);
    sprite.border = {sides.x, sides.y, sides.z, sides.w};
  }
}

/// Repeats the outermost pixels once more, so that filtering at the edge doesn't reach a neighbour in the
/// atlas.
Image WithMargin(const Image& image) {
  Image larger(image.size + 2);
  for (int y = 0; y < larger.size.y; ++y) {
    for (int x = 0; x < larger.size.x; ++x) {
      larger.At(x, y) =
          image.At(std::clamp(x - 1, 0, image.size.x - 1), std::clamp(y - 1, 0, image.size.y - 1));
    }
  }
  return larger;
}

/// What `shelf` holds under `name`, made now if need be. A failure is not remembered.
template <class Shelf, class Make>
auto Fetch(Shelf& shelf, const std::string& name, Make make) {
  auto& held = shelf[name];
  if (!held) held = make();
  return held;
}

} // namespace

template <class Paint>
std::shared_ptr<Sprite> PictureLibrary::Pack(Vec2i size, Paint paint) {
  const auto [texture, origin] = atlas->Reserve(size + 2);
  auto sprite = std::make_shared<Sprite>(Sprite{texture, {origin + 1, origin + 1 + size}});
  if (ShowsPictures()) {
    const Image picture = paint();
    sprite->opaqueCore = Sprite::OpaqueBoxOf(picture);
    texture->Write(WithMargin(picture), origin);
  }
  return sprite;
}

std::shared_ptr<Sprite> PictureLibrary::ReadSprite(const std::string& name) {
  if (const auto path = FindFile("pictures/" + name + ".png")) {
    const Vec2i size = Image::SizeOfPng(*path);
    std::shared_ptr<Sprite> sprite;
    if (atlas->Takes(size + 2)) {
      sprite = Pack(size, [&] { return Image::LoadPng(*path); });
    } else {
      // A picture of its own is read when first drawn, and given up while nothing draws it. Its opaque core
      // is found as it is read, which is before what draws it is drawn.
      sprite = std::make_shared<Sprite>(Sprite{nullptr, {{}, Vec2(size)}});
      sprite->texture = std::make_shared<Texture>(size, [file = *path, self = std::weak_ptr(sprite)] {
        Image picture = Image::LoadPng(file);
        if (const std::shared_ptr<Sprite> held = self.lock()) held->opaqueCore = Sprite::OpaqueBoxOf(picture);
        return picture;
      });
    }
    sprite->file = *path;
    ReadSettings(name, *sprite);
    return sprite;
  }
  const SceneObject* subject = FindPortraitSubject(name);
  if (!subject) return nullptr;
  return Pack(Vec2i(kPortraitPixels), [&] { return DrawPortrait(*subject, kPortraitPixels); });
}

std::shared_ptr<Sprite> PictureLibrary::LoadSprite(const std::string& name) {
  if (const auto packed = sprites.find(name); packed != sprites.end()) return packed->second;
  if (const auto found = alone.find(name); found != alone.end()) {
    if (auto held = found->second.sprite.lock()) return held;
  }
  if (!atlas) atlas.emplace(kAtlasPageSize, kAtlasLaterPageSize, TextureFormat::Color);
  std::shared_ptr<Sprite> sprite = ReadSprite(name);
  if (!sprite) return nullptr; // a failure is not remembered
  // Room in the atlas is never taken back, so what it holds is kept; a picture of its own is not.
  if (atlas->Holds(*sprite->texture)) {
    sprites[name] = sprite;
  } else {
    alone[name] = {sprite};
  }
  return sprite;
}

bool PictureLibrary::GiveUpUnshown(double now) {
  // What the last screens of the scene that went showed would stay for seconds into the first frames of the
  // new one, which need the memory most.
  const bool judging = std::exchange(sceneChanged, false);
  bool freed = false;
  for (auto it = alone.begin(); it != alone.end();) {
    const std::shared_ptr<Sprite> sprite = it->second.sprite.lock();
    if (!sprite) {
      it = alone.erase(it);
      continue;
    }
    Texture& texture = *sprite->texture;
    if (texture.TakeWanted()) {
      it->second.drawn = now;
    } else if ((judging || now - it->second.drawn > kUnshownSeconds) && texture.OnDevice()) {
      texture.GiveUp();
      freed = true;
    }
    ++it;
  }
  return freed;
}

std::shared_ptr<Texture> PictureLibrary::LoadTexture(const std::string& name) {
  return Fetch(textures, name, [&]() -> std::shared_ptr<Texture> {
    const auto path = FindFile("pictures/" + name + ".png");
    if (!path) return nullptr;
    auto texture = std::make_shared<Texture>(Image::SizeOfPng(*path));
    if (ShowsPictures()) texture->Write(Image::LoadPng(*path));
    texture->wrapMode = WrapMode::Repeat;
    return texture;
  });
}

std::shared_ptr<Font> PictureLibrary::LoadFont(const std::string& weight) {
  return Fetch(fonts, weight, [&]() -> std::shared_ptr<Font> {
    const auto path = FindFile("fonts/LeagueSpartan-" + weight + ".otf");
    if (!path) return nullptr;
    // The weights share one atlas of glyphs, which the text of a screen seldom fills.
    if (!glyphs) glyphs = Font::NewGlyphAtlas();
    return std::make_shared<Font>(std::vector{*path, Resources::PathOf("fonts/wqy-microhei.ttc")}, glyphs);
  });
}

void PictureLibrary::Clear() {
  atlas.reset();
  glyphs.reset();
  sprites.clear();
  alone.clear();
  textures.clear();
  fonts.clear();
}

} // namespace Engine
