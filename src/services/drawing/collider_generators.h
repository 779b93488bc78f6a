#pragma once

#include "engine/physics/collider2d.h"
#include "services/drawing/line_band.h"

namespace Ferrowin {

/// Gives a drawn line the shape of the band around it.
template <class T>
class IColliderGenerator {
 public:
  virtual ~IColliderGenerator() = default;
  virtual void GenerateCollider(T& collider, Line points) const = 0;
};

class LineColliderGeneratorPolygon2D : public IColliderGenerator<PolygonCollider2D> {
 public:
  explicit LineColliderGeneratorPolygon2D(float lineHeight) : _lineHeight(lineHeight) {}

  void GenerateCollider(PolygonCollider2D& collider, Line linePoints) const override;
  /// One a segment. A lone point gives one path of two points.
  static std::vector<Contour> ReturnQuadrangles(Line points, float planeHeight);

 private:
  float _lineHeight;
};

class LineColliderGeneratorEdge2D : public IColliderGenerator<EdgeCollider2D> {
 public:
  explicit LineColliderGeneratorEdge2D(float lineHeight) : _lineHeight(lineHeight) {}

  void GenerateCollider(EdgeCollider2D& collider, Line linePoints) const override;
  /// Once around the band, ending where it began. A lone point gives two points.
  static std::vector<Vec2> ReturnEdgePoints(Line points, float planeHeight);

 private:
  float _lineHeight;
};

/// Gives the object one child a segment, with a box whose y lies along it, in place of those that it had.
class LineColliderGeneratorBox : public IColliderGenerator<SceneObject> {
 public:
  LineColliderGeneratorBox(float meshLineWidth, float meshLineDepth)
      : _meshLineWidth(meshLineWidth), _meshLineDepth(meshLineDepth) {}

  void GenerateCollider(SceneObject& object, Line points) const override;

 private:
  float _meshLineWidth;
  float _meshLineDepth;
};

/// The same with capsules.
class LineColliderGeneratorCapsule : public IColliderGenerator<SceneObject> {
 public:
  explicit LineColliderGeneratorCapsule(float meshRadius) : _meshRadius(meshRadius) {}

  void GenerateCollider(SceneObject& object, Line points) const override;

 private:
  float _meshRadius;
};

} // namespace Ferrowin
