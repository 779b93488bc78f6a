#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/atlas.h"

namespace Engine {

class Font;
struct Sprite;

/// Loads pictures and fonts by name, each once while it is in use. Every loader answers null for an unknown
/// name.
class PictureLibrary {
 public:
  /// The rendering of content/art/NAME.svg, or else a portrait of the child NAME of the template "portraits".
  std::shared_ptr<Sprite> LoadSprite(const std::string& name);
  std::shared_ptr<Texture> LoadTexture(const std::string& name);
  std::shared_ptr<Font> LoadFont(const std::string& weight);

  /// Frees the device's copies of the pictures of their own that nothing has drawn for a while, or that the
  /// first frame of another scene doesn't draw; they are read again when drawn. Called once a frame, when all
  /// that it draws is known, `now` in real seconds. Returns whether it freed any.
  bool GiveUpUnshown(double now);
  /// The frame being made is the first of another scene.
  void SceneChanged() { sceneChanged = true; }
  void Clear();

 private:
  template <class T>
  using Shelf = std::map<std::string, std::shared_ptr<T>>;

  std::shared_ptr<Sprite> ReadSprite(const std::string& name);
  /// `paint` gives the pixels, and is called only on a device that shows them.
  template <class Paint>
  std::shared_ptr<Sprite> Pack(Vec2i size, Paint paint);

  /// A picture too large for the atlas, which goes when nothing holds it.
  struct Alone {
    std::weak_ptr<Sprite> sprite;
    double drawn = 0; ///< When last, in real seconds
  };

  std::optional<Atlas> atlas;
  std::shared_ptr<Atlas> glyphs; ///< Of every font
  Shelf<Sprite> sprites;         ///< In the atlas
  std::map<std::string, Alone> alone;
  bool sceneChanged = false;
  Shelf<Texture> textures;
  Shelf<Font> fonts;
};

} // namespace Engine
