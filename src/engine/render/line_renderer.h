#pragma once

#include "engine/render/renderer.h"

namespace Engine {

class Mesh;

/// A flat ribbon through points, turned towards the viewer.
class LineRenderer : public Renderer {
 public:
  /// The ribbon as seen from the front, around the positions as they are given.
  std::shared_ptr<Mesh> BakeMesh() const;

  Bounds WorldBounds() override;
  void Draw(DrawList& list, const View& view) override;

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

 private:
  Mat4 Placement() const { return useWorldSpace ? Mat4(1) : Object().DrawMatrix(); }
  void AddRibbon(DrawList& list, const Mat4& toWorld, Vec3 lineOfSight) const;

  AUTHORED(LineRenderer, positions, useWorldSpace, startWidth, endWidth, startColor, endColor)
};

/// A line that follows its object: it starts there, and ends where the object was `time` seconds ago.
class TrailRenderer : public LineRenderer {
 private:
  void OnEnable() override;
  void OnAfterFrame() override;

  float time = 0.3f;
  AUTHORED(TrailRenderer, time)

  std::vector<double> times; // of the positions
};

} // namespace Engine
