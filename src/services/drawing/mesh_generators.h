#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "services/drawing/line_band.h"

namespace Ferrowin {

class IMeshGenerator {
 public:
  virtual ~IMeshGenerator() = default;
  virtual std::shared_ptr<Mesh> GenerateMesh(Line points) const = 0;
};

/// The six faces of a ribbon, each a triangle strip.
struct MeshVertices {
  std::vector<Vec3> FrontVertices;
  std::vector<Vec3> BackVertices;
  std::vector<Vec3> TopVertices;
  std::vector<Vec3> BottomVertices;
  std::vector<Vec3> LeftEndVertices;
  std::vector<Vec3> RightEndVertices;
};

/// Makes a solid ribbon: the band around the line, pushed back along +z.
class MeshGenerator2DPoints : public IMeshGenerator {
 public:
  MeshGenerator2DPoints(float meshLineHeight, float meshLineDepth)
      : _meshLineHeight(meshLineHeight), _meshLineDepth(meshLineDepth) {}

  /// Empty for fewer than three points.
  std::shared_ptr<Mesh> GenerateMesh(Line points) const override;
  static MeshVertices GetVertices(Line points, float meshLineHeight, float meshDepth);

 private:
  float _meshLineHeight;
  float _meshLineDepth;
};

/// Bakes what a line renderer would draw into a flat mesh.
class MeshGeneratorLineRenderer : public IMeshGenerator {
 public:
  explicit MeshGeneratorLineRenderer(float meshLineSize) : _meshLineSize(meshLineSize) {}

  std::shared_ptr<Mesh> GenerateMesh(Line points) const override;

 private:
  float _meshLineSize;
};

/// Shows the line with a live line renderer in place of a mesh.
class LineRendererGenerator {
 public:
  LineRendererGenerator(Vec3 spawnPosition, float meshLineSize, std::shared_ptr<Material> material)
      : _spawnPosition(spawnPosition), _meshLineSize(meshLineSize), _material(std::move(material)) {}

  void GenerateLineRenderer(SceneObject& targetObject, Line points) const;

 private:
  Vec3 _spawnPosition;
  float _meshLineSize;
  std::shared_ptr<Material> _material;
};

} // namespace Ferrowin
