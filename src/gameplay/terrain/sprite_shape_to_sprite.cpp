/*
 * Turns a terrain shape into a picture in steps that span frames. InitConversion aims the camera,
 * TakePicture waits for the render and reads it back, Develop makes a texture, and ConvertTexture
 * passes it on and hides the shape. The render texture must live until Develop, as a failed
 * readback is repeated from it.
 */
#include "gameplay/terrain/sprite_shape_to_sprite.h"

#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_shape.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

/// Terrain is two units thick, and the characters stand on its middle.
constexpr float kFrontZ = -1;

} // namespace

REGISTER_TYPE(SpriteShapeToSprite);

void SpriteShapeToSprite::InitConversion(std::function<void()> callback, Camera& renderCamera) {
  _callback = std::move(callback);
  // The camera sees this layer alone, which keeps everything else out of the picture.
  Object().SetLayer(Layers::Index("SpriteShape"));
  const Bounds bounds = GetComponent<SpriteShape>()->WorldBounds();
  shapeRect = {bounds.min, bounds.max};
  // A shape of 12 by 5 units at 100 pixels per unit gives 1200 by 500 pixels.
  renderTexture = std::make_shared<RenderTexture>(Vec2i(shapeRect.Size() * scaledPixelsPerUnit), false);

  renderCamera.clearFlags = CameraClearFlags::SolidColor;
  // Zero alpha leaves the area around the shape transparent.
  renderCamera.backgroundColor = {1, 1, 1, 0};
  renderCamera.cullingMask = Layers::Mask({"SpriteShape"});
  renderCamera.depth = 10;
  renderCamera.targetTexture = renderTexture;
  renderCamera.orthographic = true;
  // Orthographic size is half the visible height; the width follows from the texture's
  // proportions.
  renderCamera.orthographicSize = shapeRect.Height() / 2;
  renderCamera.farClipPlane = 2;
  renderCamera.Object().SetPosition({shapeRect.Center(), -0.5f});
  StartRoutine(TakePicture());
}

Routine SpriteShapeToSprite::TakePicture() {
  // Before the frame has been rendered there is nothing to read.
  co_await EndOfFrame();
  if (!Graphics::Device()->PrefersRequestedReadBack()) co_return Develop(renderTexture->ReadPixels());
  renderTexture->RequestReadBack(this, [this](std::optional<Image> picture) {
    if (!picture) Log::Info("GPU readback error detected.");
    Develop(picture ? *std::move(picture) : renderTexture->ReadPixels());
  });
}

void SpriteShapeToSprite::Develop(const Image& picture) {
  renderTexture.reset();
  auto texture = std::make_shared<Texture>(picture);
  texture->filterMode = FilterMode::Point;
  texture->wrapMode = WrapMode::Clamp;
  ConvertTexture(std::move(texture));
}

void SpriteShapeToSprite::ConvertTexture(std::shared_ptr<Texture> texture) {
  // The centred pivot matches the position set below. The sprite keeps the shape's size only if
  // both pixel rates agree: 1200 pixels at 100 per unit are 12 units again.
  convertedSprite->SetSprite(Sprite::Create(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit));
  convertedSprite->Object().SetPosition({shapeRect.Center(), kFrontZ});
  // Has to follow SetPosition, because the outline is converted into the sprite's local space.
  convertedSprite->SetCollider(*GetComponent<PolygonCollider2D>());
  Object().SetActive(false);
  if (_callback) _callback();
}

} // namespace Ferrowin
