/*
 * Builds colliders that follow a drawn line. The 2D generators work on a band of rungs, each with
 * a left and a right point, and make from it either one quadrangle per segment or a single
 * outline. The 3D generators give each segment its own child object, with a box or capsule as long
 * as the segment, and replace those of an earlier call.
 */
#include "services/drawing/collider_generators.h"

#include "engine/physics/physics3d.h"

namespace Ferrowin {
namespace {

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

/// At a sharp corner the sides change places, and an outline that kept to them would cross itself.
Contour Quadrangle(const Rung& from, const Rung& to) {
  // Compares the squared lengths of the two ways to join the rungs. From left (0, 1) and right (0,
  // -1) to left (4, -1) and right (4, 1), same is 20 + 20 = 40 and cross is 16 + 16 = 32, so the
  // far points are swapped. A tie keeps the usual order.
  const float same = SquaredDistance(to.left, from.left) + SquaredDistance(to.right, from.right);
  const float cross = SquaredDistance(to.left, from.right) + SquaredDistance(to.right, from.left);
  if (same > cross) return {from.left, from.right, to.left, to.right};
  return {from.left, from.right, to.right, to.left};
}

/// Replaces the children that have a `Shape`. `fit` takes each new shape and its segment's length.
template <class Shape, class Fit>
void ReplaceSegments(SceneObject& object, Line line, const char* name, float depth, Fit fit) {
  // A repeated point would make a segment of zero length, which has no direction to turn the shape
  // to.
  const std::vector<Vec3> points = WithoutRepeats(line);
  // Returns before anything is destroyed, so a line with fewer than two distinct points leaves the
  // earlier shapes in place.
  if (points.size() < 2) return;
  for (Shape* old : object.GetComponentsInChildren<Shape>()) {
    // A shape on the object itself is spared, because destroying its owner would remove the parent
    // of the new children.
    if (&old->Object() != &object) Destroy(old->Object());
  }
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 segment = points[i] - points[i - 1];
    SceneObject& child = SceneObject::Create(name, &object);
    // The end point minus half the segment is its middle: from (0, 0) to (0, 4) that is (0, 2).
    // The depth then shifts the shape along z.
    child.SetLocalPosition(points[i] - segment / 2.f + Vec3(0, 0, depth));
    // The shape's length runs along its local y axis, so a segment at 90 degrees needs no turn and
    // one at 0 degrees is turned by -90.
    child.SetLocalRotation(Euler(0, 0, AngleOf(segment) - 90));
    fit(child.AddComponent<Shape>(), glm::length(segment));
  }
}

} // namespace

void LineColliderGeneratorPolygon2D::GenerateCollider(PolygonCollider2D& collider, Line linePoints) const {
  collider.SetPaths(ReturnQuadrangles(linePoints, _lineHeight));
}

std::vector<Contour> LineColliderGeneratorPolygon2D::ReturnQuadrangles(Line points, float planeHeight) {
  const std::vector<Rung> band = BandAround(points, planeHeight);
  // A single rung spans no segment, so the path is just its two ends. An empty band falls through
  // and gives an empty list.
  if (band.size() == 1) return {Contour{band[0].left, band[0].right}};
  std::vector<Contour> quadrangles;
  for (size_t i = 1; i < band.size(); ++i) quadrangles.push_back(Quadrangle(band[i - 1], band[i]));
  return quadrangles;
}

void LineColliderGeneratorEdge2D::GenerateCollider(EdgeCollider2D& collider, Line linePoints) const {
  collider.SetPoints(ReturnEdgePoints(linePoints, _lineHeight));
}

std::vector<Vec2> LineColliderGeneratorEdge2D::ReturnEdgePoints(Line points, float planeHeight) {
  const std::vector<Rung> band = BandAround(points, planeHeight);
  std::vector<Vec2> outline;
  // Goes along the left side, returns along the right side in reverse, and repeats the first point
  // to close the outline. Three rungs give 3 + 3 + 1 = 7 points; a single rung gives two and is
  // not closed.
  for (const Rung& rung : band) outline.push_back(rung.left);
  for (auto rung = band.rbegin(); rung != band.rend(); ++rung) outline.push_back(rung->right);
  if (band.size() > 1) outline.push_back(band[0].left);
  return outline;
}

void LineColliderGeneratorBox::GenerateCollider(SceneObject& object, Line points) const {
  // Half the depth as offset puts one face of the box in the line's plane: a depth of 2 spans z
  // from 0 to 2 relative to the line.
  ReplaceSegments<BoxCollider>(object, points, "boxCollider", _meshLineDepth / 2,
                               [&](BoxCollider& box, float length) {
                                 box.size = {_meshLineWidth, length, _meshLineDepth};
                               });
}

// Shifted by its radius, the capsule touches the line's plane instead of being centred on it.
void LineColliderGeneratorCapsule::GenerateCollider(SceneObject& object, Line points) const {
  ReplaceSegments<CapsuleCollider>(object, points, "capsuleCollider", _meshRadius,
                                   [&](CapsuleCollider& capsule, float length) {
                                     capsule.height = length;
                                     capsule.radius = _meshRadius;
                                   });
}

} // namespace Ferrowin
