/*
 * Declares the component that listens for finished strokes and holds the settings for the objects
 * it makes. One enum chooses the look and the other the collider, and the two are set
 * independently, with their own thinning limits.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "services/drawing/line_band.h"
#include "services/input/input_events.h"

namespace Ferrowin {

/// Turns each finished stroke into an object of that shape, in place of the last.
class GenericMeshSpawner : public Component {
 public:
  enum class MeshGeneratorType { MeshFromPoints, MeshFromLineRenderer, LineRendererFromPoints };
  BOOST_DESCRIBE_NESTED_ENUM(MeshGeneratorType, MeshFromPoints, MeshFromLineRenderer, LineRendererFromPoints)

  enum class ColliderType {
    PolygonCollider2D,
    EdgeCollider2D,
    BoxCollider,
    CapsuleCollider,
    // Shares the look's mesh, so it needs one of the two mesh looks.
    MeshCollider,
    None
  };
  BOOST_DESCRIBE_NESTED_ENUM(ColliderType, PolygonCollider2D, EdgeCollider2D, BoxCollider, CapsuleCollider,
                             MeshCollider, None)

 private:
  void OnStart() override;
  void OnDrawInputEnd(const Ferrowin::OnDrawInputEnd& data);

  void AddLook(SceneObject& object, Line line) const;
  void AddCollider(SceneObject& object, Line line) const;
  void AddMeshCollider(SceneObject& object) const;

  Vec3 _spawnPosition;
  float _meshLineWidth = 0.2f;
  // Used by the solid ribbon and the box colliders; the other shapes ignore it.
  float _meshLineDepth = 0.2f;
  float _meshVerticesScale = 3; // units for the drawing area's height
  std::string _meshName = "Spawned Mesh";
  std::shared_ptr<Material> _meshMaterial;
  MeshGeneratorType _meshGeneratorType = MeshGeneratorType::MeshFromPoints;
  bool _optimizeMesh = false;
  // A goal and not a hard limit, since thinning gives up after a fixed number of passes.
  int _maxMeshLinePoints = 25;
  // In the line's units after scaling. The tolerance is 0.02 in the first pass, 0.04 in the second
  // and so on.
  float _meshSimplificationFactor = 0.02f;
  ColliderType _colliderType = ColliderType::PolygonCollider2D;
  bool _optimizeCollider = true; // also makes a mesh collider convex
  int _maxColliderLinePoints = 25;
  float _colliderSimplificationFactor = 0.02f;
  AUTHORED(GenericMeshSpawner, _spawnPosition, _meshLineWidth, _meshLineDepth, _meshVerticesScale, _meshName,
           _meshMaterial, _meshGeneratorType, _optimizeMesh, _maxMeshLinePoints, _meshSimplificationFactor,
           _colliderType, _optimizeCollider, _maxColliderLinePoints, _colliderSimplificationFactor)

  Ref<SceneObject> _currentObject;
};

} // namespace Ferrowin
