#pragma once

#include "engine/render/camera.h"
#include "gameplay/terrain/converted_sprite.h"

namespace Ferrowin {

/// Photographs the terrain shape on its object, and hands the picture and the outline to a sprite that can be
/// cut.
class SpriteShapeToSprite : public Component {
 public:
  /// Calls `callback` once the sprite has taken the shape's place, at the end of this frame or later.
  void InitConversion(std::function<void()> callback, Camera& renderCamera);
  void ConvertTexture(std::shared_ptr<Texture> texture);

 private:
  Routine TakePicture();
  void Develop(const Image& picture);

  float pixelsPerUnit = 100;       // of the sprite
  float scaledPixelsPerUnit = 100; // of the photograph
  Ref<ConvertedSprite> convertedSprite;
  AUTHORED(SpriteShapeToSprite, pixelsPerUnit, scaledPixelsPerUnit, convertedSprite)

  std::shared_ptr<RenderTexture> renderTexture;
  Rect shapeRect;
  std::function<void()> _callback;
};

} // namespace Ferrowin
