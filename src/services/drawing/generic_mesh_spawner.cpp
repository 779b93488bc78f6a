/*
 * Turns a finished stroke into a scene object with a look and a collider. OnDrawInputEnd replaces
 * the previous object, scales the stroke's fractions to units and hands the line to AddLook and
 * then AddCollider, with separate thinning for the two. AddLook picks a mesh or a live line
 * renderer, and AddCollider picks a generator by collider type. The look has to come first,
 * because a mesh collider borrows the mesh from the renderer that AddLook adds.
 */
#include "services/drawing/generic_mesh_spawner.h"

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/physics/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "services/drawing/collider_generators.h"
#include "services/drawing/line_optimizer.h"
#include "services/drawing/mesh_generators.h"

namespace Ferrowin {

REGISTER_TYPE(GenericMeshSpawner);

void GenericMeshSpawner::OnStart() { Bus().Connect(this, HANDLER(GenericMeshSpawner::OnDrawInputEnd)); }

void GenericMeshSpawner::OnDrawInputEnd(const Ferrowin::OnDrawInputEnd& data) {
  Destroy(_currentObject);
  SceneObject& object = SceneObject::Create(_meshName);
  object.SetPosition(_spawnPosition);
  _currentObject = object;

  std::vector<Vec3> line;
  for (const Vec2& fraction : data.InputDecimals) {
    // Centres the stroke on the object's origin and keeps its proportions. With a ratio of 2 and a
    // scale of 3, the fraction (1, 0.5) becomes (0.5, 0) * (2, 1) * 3 = (3, 0).
    line.emplace_back((fraction - 0.5f) * Vec2(data.InputAreaXYRatio, 1) * _meshVerticesScale, 0);
  }
  const LineOptimizer2DPolishing forMesh(_maxMeshLinePoints, _meshSimplificationFactor);
  const LineOptimizer2DPolishing forCollider(_maxColliderLinePoints, _colliderSimplificationFactor);
  AddLook(object, _optimizeMesh ? forMesh.GetOptimizedLine(line) : line);
  AddCollider(object, _optimizeCollider ? forCollider.GetOptimizedLine(line) : line);
}

void GenericMeshSpawner::AddLook(SceneObject& object, Line line) const {
  // This way returns before a MeshRenderer is added, so a mesh collider chosen with it finds no
  // mesh and AddMeshCollider just warns.
  if (_meshGeneratorType == MeshGeneratorType::LineRendererFromPoints) {
    return LineRendererGenerator(_spawnPosition, _meshLineWidth, _meshMaterial)
        .GenerateLineRenderer(object, line);
  }
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.material = _meshMaterial;
  renderer.SetMesh(_meshGeneratorType == MeshGeneratorType::MeshFromPoints
                       ? MeshGenerator2DPoints(_meshLineWidth, _meshLineDepth).GenerateMesh(line)
                       : MeshGeneratorLineRenderer(_meshLineWidth).GenerateMesh(line));
}

void GenericMeshSpawner::AddCollider(SceneObject& object, Line line) const {
  switch (_colliderType) {
    case ColliderType::PolygonCollider2D:
      return LineColliderGeneratorPolygon2D(_meshLineWidth)
          .GenerateCollider(object.AddComponent<PolygonCollider2D>(), line);
    case ColliderType::EdgeCollider2D:
      return LineColliderGeneratorEdge2D(_meshLineWidth)
          .GenerateCollider(object.AddComponent<EdgeCollider2D>(), line);
    case ColliderType::BoxCollider:
      return LineColliderGeneratorBox(_meshLineWidth, _meshLineDepth).GenerateCollider(object, line);
    case ColliderType::CapsuleCollider:
      // A capsule takes a radius, so half the width makes it as thick as the drawn line.
      return LineColliderGeneratorCapsule(_meshLineWidth / 2).GenerateCollider(object, line);
    case ColliderType::MeshCollider:
      return AddMeshCollider(object);
    case ColliderType::None:
      return;
  }
}

void GenericMeshSpawner::AddMeshCollider(SceneObject& object) const {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  if (!renderer) return Log::Warn("Failed to add mesh collider. There is no mesh to use for the collider");
  auto& collider = object.AddComponent<MeshCollider>();
  collider.mesh = renderer->SharedMesh();
  collider.convex = _optimizeCollider;
}

} // namespace Ferrowin
