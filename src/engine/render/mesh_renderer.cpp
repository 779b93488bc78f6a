#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr float kBoundsMargin = 0.1f; // for the outline, and for finer meshes than the measured one

} // namespace

REGISTER_TYPE(MeshRenderer);

Bounds MeshRenderer::WorldBounds() {
  const Mesh* coarsest = MeshFor(0);
  const Bounds local = coarsest ? Bounds{coarsest->Min(), coarsest->Max()} : Bounds();
  return local.Grown(kBoundsMargin).Transformed(Placement());
}

void MeshRenderer::Draw(DrawList& list, const View& view) {
  const Mat4& toWorld = Placement();
  const Vec3 origin = toWorld[3];
  const float scale = std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
  const Mesh* drawn = MeshFor(view.PixelsPerUnit(origin) * scale);
  if (!drawn) return;

  const Shader& shader = ActiveShader();
  DrawState state = StateWith(nullptr);
  state.program = Program::Toon;
  list.Use(state);
  drawn->Draw(list, toWorld, view.eye,
              {shader.Encode(Tint()), shader.lit, shader.OutlineWidthAt(view, origin),
               Pixel::Of(shader.outlineColor)});
}

} // namespace Engine
