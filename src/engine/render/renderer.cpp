/*
 * Settles which material and shader a renderer draws with, and falls back to the default shader.
 */
#include "engine/render/renderer.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(Renderer);

Material& Renderer::OwnMaterial() {
  // A count of 0 means there is no material, and that case gets a new one here too.
  if (material.use_count() != 1) {
    auto own = std::make_shared<Material>();
    own->shader = material ? material->shader : DefaultShader();
    if (material) own->color = material->color;
    material = std::move(own);
  }
  return *material;
}

const Shader& Renderer::ActiveShader() const {
  return material && material->shader ? *material->shader : *DefaultShader();
}

DrawState Renderer::StateWith(const Texture* texture) const {
  return {.texture = texture, .blend = !IsOpaque(), .fog = ActiveShader().fog};
}

} // namespace Engine
