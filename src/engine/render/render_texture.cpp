/*
 * Reads a target's pixels back and frees its samples, each through a weak hold on the device,
 * which may be gone by then.
 */
#include "engine/render/render_texture.h"

#include "engine/base/background.h"
#include "engine/render/graphics.h"

namespace Engine {

RenderTexture::RenderTexture(Vec2i size, bool withDepth)
    : Texture(size, withDepth ? TextureFormat::SceneTarget : TextureFormat::FlatTarget) {}

void RenderTexture::ReleaseSamples() {
  if (const auto owner = device.lock(); owner && Format() == TextureFormat::SceneTarget)
    owner->ReleaseSamples(DeviceId());
}

Image RenderTexture::ReadPixels(Vec2i origin, Vec2i extent) const {
  Graphics::Settle(*this);
  Image image(extent);
  // Without a device the image stays as it was constructed.
  if (const auto owner = device.lock()) owner->Read(DeviceId(), origin, image);
  return image;
}

void RenderTexture::RequestReadBack(Owner owner, std::function<void(std::optional<Image>)> done) const {
  std::optional<Image> image;
  // The pixels are read here, at once; only the callback is deferred, so later drawing can't
  // change what it gets.
  if (!device.expired()) image = ReadPixels();
  Background::Defer(owner,
                    [done = std::move(done), image = std::move(image)]() mutable { done(std::move(image)); });
}

} // namespace Engine
