#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that is drawn while it runs.
class Renderer : public Component, public Drawable {
 public:
  /// This renderer's material, to be changed. One that anything else uses is copied first.
  Material& OwnMaterial();

  int DrawLayer() const override { return Object().Layer(); }
  bool IsOpaque() const override { return ActiveShader().blend == BlendMode::Opaque; }
  int SortingOrder() const override { return sortingOrder; }

  std::shared_ptr<Material> material; ///< Optional.
  Color color;                        ///< Multiplies the material's.
  int sortingOrder = 0;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override { Hide(); }

  virtual const std::shared_ptr<Shader>& DefaultShader() const { return Shader::Flat(); }
  const Shader& ActiveShader() const;
  Color Tint() const { return material ? material->color * color : color; }
  DrawState StateWith(const Texture* texture) const;

 private:
  AUTHORED(Renderer, material, color, sortingOrder)
};

} // namespace Engine
