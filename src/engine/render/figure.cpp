/*
 * Bakes authored solids into meshes at a few levels of detail, each when first asked for, and
 * shares them between figures through one Model for each distinct list.
 */
#include "engine/render/figure.h"

#include "engine/render/solid.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

// Pixels a unit: far and near scenery, the stage in play, and close-ups.
constexpr std::array kLevels = {5.f, 12.f, 32.f, 110.f};

} // namespace

REGISTER_TYPE(Figure);

class Figure::Model {
 public:
  explicit Model(std::vector<Solid> solids) : solids(std::move(solids)) {}

  const std::shared_ptr<const Mesh>& MeshFor(float pixelsPerUnit) {
    // A level serves up to 1.7 times its own resolution: at 30 pixels a unit, 30 is past 20.4 but
    // not 54.4, so the level of 32 is used.
    size_t level = 0;
    while (level + 1 < kLevels.size() && pixelsPerUnit > 1.7f * kLevels[level]) ++level;
    if (!meshes[level]) meshes[level] = std::make_shared<Mesh>(BakeSolids(solids, kLevels[level]));
    return meshes[level];
  }

 private:
  std::vector<Solid> solids;
  std::array<std::shared_ptr<const Mesh>, kLevels.size()> meshes;
};

void Figure::Solids::Read(const Value& value, SceneObject*) {
  // Weak pointers let a model and its meshes go with the last figure that uses them; the next
  // reader of that list builds it anew.
  static std::unordered_map<std::string, std::weak_ptr<Model>> models;
  std::weak_ptr<Model>& known = models[ToJson(value)];
  model = known.lock();
  if (!model) known = model = std::make_shared<Model>(Authored::ReadAs<std::vector<Solid>>(value));
}

std::shared_ptr<const Mesh> Figure::SharedMesh() const {
  auto assigned = MeshRenderer::SharedMesh();
  return assigned || !solids.model ? assigned : solids.model->MeshFor(kLevels[1]);
}

// An assigned mesh wins over the solids. The model keeps the returned one alive.
const Mesh* Figure::MeshFor(float pixelsPerUnit) const {
  const Mesh* assigned = MeshRenderer::MeshFor(pixelsPerUnit);
  return assigned || !solids.model ? assigned : solids.model->MeshFor(pixelsPerUnit).get();
}

} // namespace Engine
