#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh.
class MeshRenderer : public Renderer {
 public:
  virtual std::shared_ptr<const Mesh> SharedMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }

  Bounds WorldBounds() override;
  void Draw(DrawList& list, const View& view) override;
  std::optional<uint64_t> Inputs(const View& view) override;

  /// If set, the mesh is drawn where this object is rather than where its own is.
  Ref<SceneObject> bone;

 protected:
  /// The mesh to draw when one of its units covers that many pixels; may be null.
  virtual const Mesh* MeshFor(float /*pixelsPerUnit*/) const { return mesh.get(); }

 private:
  const std::shared_ptr<Shader>& DefaultShader() const override { return Shader::Toon(); }
  const Mat4& Placement() const { return (bone ? *bone : Object()).DrawMatrix(); }

  /// What `Draw` draws from, but for the view's eye.
  struct Prepared {
    const Mesh* mesh;
    Mat4 toWorld;
    Mesh::Look look;
    DrawState state;
  };
  Prepared Prepare(const View& view) const;

  std::shared_ptr<const Mesh> mesh;
  AUTHORED(MeshRenderer, bone)
};

} // namespace Engine
