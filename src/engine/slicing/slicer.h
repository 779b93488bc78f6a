#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/polygon.h"
#include "engine/scene/component.h"

namespace Engine {

class PolygonCollider2D;

/// Which slicers a cut reaches: one bit for each slice layer, and by default all of them.
struct SliceLayer {
  uint32_t bits = ~0u;
};

/// One cut of one object.
struct Slice {
  /// What is cut away, in world space.
  std::span<const Vec2> cutter;
  /// The objects that take its place. There are none yet before the cut, and there may be none after it.
  std::vector<Ref<SceneObject>> pieces;
};

/// Lets cuts take bites out of its object's polygon collider and sprite, while it is enabled.
///
/// A cut replaces the object with one copy for each piece that is left. The copies stand where it stood, so
/// the picture stays in place, and move as it moved.
class Slicer : public Component {
 public:
  /// Pieces smaller than this, in square units, are dropped.
  static constexpr float kSmallestPiece = 0.04f;

  static void CutCircle(Vec2 center, float radius, SliceLayer layers = {});
  /// `points` are relative to `position`.
  static void CutPolygon(Contour points, Vec2 position, SliceLayer layers = {});

  /// While it is on, each cut that bites is logged at the debug level, with the pieces that it leaves. Off
  /// until a run switches it on.
  static bool& DebugEnabled();

  /// Runs when a cut is about to bite. If any answers false, the object is spared.
  void AddBeforeCut(Owner owner, std::function<bool(const Slice&)> mayCut);
  Event<const Slice&> afterCut;

  /// Makes the sprite show what the collider covers, taking its first path as the outline and the rest as
  /// holes.
  void ShapeSprite() const;

  bool recalculateMass = false; // pieces share an authored mass by area, rather than each having all of it
  float materialDepth = 0;      // how thick the object is drawn, along z

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Cut(const Contour& cutter);
  bool MayCut(const Slice& slice) const;
  SceneObject& MakePiece(Polygon shape, float wholeArea) const;

  int sliceLayer = 0;
  AUTHORED(Slicer, sliceLayer, recalculateMass, materialDepth)

  std::vector<std::pair<Owner, std::function<bool(const Slice&)>>> beforeCut;
};

} // namespace Engine
