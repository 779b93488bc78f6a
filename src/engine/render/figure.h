#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

class Value;

/// A mesh that content puts together from coloured primitives, one `Solid` a line:
///
///     Figure:
///       solids:
///         - {shape: Capsule, size: [0.3, 1, 0.3], color: "#a9683e"}
///         - {shape: Ball, size: 0.9, at: [0, 0.7], color: "#6cc93f"}
///
/// Figures with the same list share their meshes, which are baked as fine as they come to be seen.
class Figure : public MeshRenderer {
 public:
  std::shared_ptr<const Mesh> SharedMesh() const override;

 private:
  class Model;
  struct Solids {
    void Read(const Value& value, SceneObject* scope);
    std::shared_ptr<Model> model;
  };

  const Mesh* MeshFor(float pixelsPerUnit) const override;

  Solids solids;
  AUTHORED(Figure, solids)
};

} // namespace Engine
