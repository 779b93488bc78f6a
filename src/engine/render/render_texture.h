#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace Engine {

/// A texture that a camera can draw into.
class RenderTexture : public Texture {
 public:
  /// With `withDepth` it is also anti-aliased. Without, things are painted in order, which suits flat shapes.
  RenderTexture(Vec2i size, bool withDepth);

  /// What has been drawn so far.
  Image ReadPixels() const { return ReadPixels({}, Size()); }
  Image ReadPixels(Vec2i origin, Vec2i extent) const;

  /// Hands over the pixels as they are now at the start of the next frame, or nothing if the read fails.
  void RequestReadBack(Owner owner, std::function<void(std::optional<Image>)> done) const;

  /// Frees the samples and depth of an anti-aliased texture until a scene is next drawn into it; see
  /// `Graphics::Forget`.
  void ReleaseSamples();
};

} // namespace Engine
