/*
 * Draws a mesh where its object or bone stands, and hashes what that drawing depends on. Draw and
 * Inputs both start from Prepare, so a value added to Prepared that can change the picture has to
 * be mixed into the hash as well.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/hash.h"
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

MeshRenderer::Prepared MeshRenderer::Prepare(const View& view) const {
  const Mat4& toWorld = Placement();
  const Vec3 origin = toWorld[3];
  // The longer of the x and y axes counts, and z doesn't. An object scaled by 2 at 50 pixels per
  // unit asks for a mesh fit for 100.
  const float scale = std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
  const Shader& shader = ActiveShader();
  DrawState state = StateWith(nullptr);
  state.program = Program::Toon;
  return {MeshFor(view.PixelsPerUnit(origin) * scale),
          toWorld,
          {shader.Encode(Tint()), shader.lit, shader.OutlineWidthAt(view, origin),
           Pixel::Of(shader.outlineColor)},
          state};
}

void MeshRenderer::Draw(DrawList& list, const View& view) {
  const Prepared drawing = Prepare(view);
  if (!drawing.mesh) return;
  list.Use(drawing.state);
  drawing.mesh->Draw(list, drawing.toWorld, view.eye, drawing.look);
}

// A mesh doesn't change once made, so the one chosen stands for its triangles.
std::optional<uint64_t> MeshRenderer::Inputs(const View& view) {
  const auto [mesh, toWorld, look, state] = Prepare(view);
  uint64_t hash = HashValue(reinterpret_cast<uintptr_t>(mesh));
  const auto mix = [&hash](const auto& value) { hash = HashValue(value, hash); };
  mix(toWorld);
  // Prepared leaves out the eye, yet it decides which triangles face the viewer, so it is mixed in
  // separately. The program is the same for each mesh and needs no mixing.
  mix(view.eye);
  mix(look.tint);
  mix(look.lit);
  mix(look.outlineWidth);
  mix(look.outlineColor);
  mix(state.blend);
  mix(state.fog);
  return hash;
}

} // namespace Engine
