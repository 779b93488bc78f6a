/*
 * A cut goes from CutPolygon through the enabled slicers to Cut, which brings the cutter into the
 * collider's space, subtracts it from the paths, asks the beforeCut callbacks and swaps the object
 * for copies of what remains. MakePiece gives a copy its paths before its hooks run, so that
 * OnEnable shapes the sprite to the piece and not to the whole.
 */
#include "engine/slicing/slicer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/slicing/subtract.h"

namespace Engine {
namespace {

std::vector<Slicer*> enabledSlicers;

Rect BoundsOf(const Contour& contour) {
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& point : contour) bounds = bounds.Including(point);
  return bounds;
}

/// The cutter in the collider's own space, or nothing when it is nowhere near.
std::optional<Contour> CutterFor(const PolygonCollider2D& collider, const Contour& cutter) {
  const Mat4& matrix = collider.Object().WorldMatrix();
  const Vec2 x = matrix[0], y = matrix[1], origin = collider.Object().ToWorld({collider.Offset(), 0});
  const float determinant = Cross(x, y);
  if (determinant == 0) return std::nullopt;

  Contour local = cutter;
  // Solves point - origin = a * x + b * y for a and b. With x (2, 0), y (0, 2) and origin (1, 0)
  // the determinant is 4, and the world point (5, 2) becomes (8, 4) / 4 = (2, 1).
  for (Vec2& point : local) point = Vec2(Cross(point - origin, y), Cross(x, point - origin)) / determinant;
  const Rect reach = BoundsOf(local);
  const auto inReach = [&](const Contour& path) { return BoundsOf(path).Overlaps(reach); };
  return std::ranges::any_of(collider.Paths(), inReach) ? std::optional(std::move(local)) : std::nullopt;
}

void PassOnMotion(const Rigidbody2D& whole, const std::vector<Ref<SceneObject>>& pieces) {
  const float spin = whole.AngularVelocity();
  for (const Ref<SceneObject>& piece : pieces) {
    Rigidbody2D& body = *piece->GetComponent<Rigidbody2D>();
    // A spinning body moves differently at each point, so a piece takes the velocity of the spot
    // where its own centre of mass lies.
    body.SetVelocity(spin == 0 ? whole.Velocity() : whole.VelocityAt(body.CenterOfMass()));
    body.SetAngularVelocity(spin);
  }
}

} // namespace

REGISTER_TYPE(Slicer);

bool& Slicer::DebugEnabled() {
  struct Debugging {
    bool on = false;
  };
  return RunState<Debugging>().on;
}

void Slicer::CutCircle(Vec2 center, float radius, SliceLayer layers) {
  CutPolygon(Polygon::Circle({}, radius).outline, center, layers);
}

void Slicer::CutPolygon(Contour points, Vec2 position, SliceLayer layers) {
  for (Vec2& point : points) point += position;
  // Cutting changes the list, and the pieces that it adds need no second cut.
  for (const Ref<Slicer>& slicer : std::vector<Ref<Slicer>>(enabledSlicers.begin(), enabledSlicers.end())) {
    // The mask keeps the shift below 32: layer 2 reads bit 2, and layer 33 would read bit 1.
    const bool reached = slicer && slicer->IsRunning() && (layers.bits >> (slicer->sliceLayer & 31) & 1);
    if (reached && !slicer->IsDoomed()) slicer->Cut(points);
  }
}

void Slicer::AddBeforeCut(Owner owner, std::function<bool(const Slice&)> mayCut) {
  beforeCut.emplace_back(owner, std::move(mayCut));
}

void Slicer::ShapeSprite() const {
  auto* renderer = GetComponent<SpriteRenderer>();
  const auto* collider = GetComponent<PolygonCollider2D>();
  if (!renderer || !collider || collider->Paths().empty()) return;
  const std::vector<Contour>& paths = collider->Paths();
  Polygon shape{paths.front(), {paths.begin() + 1, paths.end()}};
  for (Vec2& point : shape.outline) point += collider->Offset();
  for (Contour& hole : shape.holes) {
    for (Vec2& point : hole) point += collider->Offset();
  }
  renderer->SetOutline(shape, materialDepth);
}

void Slicer::OnEnable() {
  enabledSlicers.push_back(this);
  ShapeSprite();
}

void Slicer::OnDisable() { std::erase(enabledSlicers, this); }

void Slicer::Cut(const Contour& cutter) {
  auto* collider = GetComponent<PolygonCollider2D>();
  const auto localCutter = collider ? CutterFor(*collider, cutter) : std::nullopt;
  auto remains = localCutter ? Subtract(collider->Paths(), *localCutter) : std::nullopt;
  Slice slice{cutter, {}};
  if (!remains || !MayCut(slice)) return;

  const Mat4& matrix = Object().WorldMatrix();
  // Regions are measured in the object's own space, so the limit is brought there: at scale 2 both
  // ways it is 0.04 / 4 = 0.01.
  const float smallest = kSmallestPiece / std::abs(Cross(matrix[0], matrix[1]));
  const auto* body = GetComponent<Rigidbody2D>();
  for (Polygon& region : remains->regions) {
    if (region.Area() >= smallest)
      slice.pieces.emplace_back(MakePiece(std::move(region), remains->areaBefore));
  }
  if (body) PassOnMotion(*body, slice.pieces);
  if (DebugEnabled()) Log::Debug("[Slicer] {} cut into {} pieces", Object().Path(), slice.pieces.size());

  Object().SetActive(false);
  Destroy(Object());
  afterCut(slice);
}

bool Slicer::MayCut(const Slice& slice) const {
  // Works on a copy, since a callback may add another. A callback whose owner is gone counts as a
  // yes.
  return std::ranges::all_of(std::vector(beforeCut),
                             [&](const auto& entry) { return entry.first.IsGone() || entry.second(slice); });
}

SceneObject& Slicer::MakePiece(Polygon shape, float wholeArea) const {
  return Instantiate(Object(), Object().Parent(), [&](SceneObject& piece) {
    auto* body = piece.GetComponent<Rigidbody2D>();
    // The share is of the area before the cut: of mass 6 and area 3, a piece of area 1 gets 2, and
    // what was cut away or dropped takes its mass with it.
    if (body && recalculateMass && !body->HasAutoMass())
      body->SetMass(body->Mass() * shape.Area() / wholeArea);
    // The outline goes first, where ShapeSprite looks for it. This empties shape.outline, so the
    // area must be read before.
    shape.holes.insert(shape.holes.begin(), std::move(shape.outline));
    piece.GetComponent<PolygonCollider2D>()->SetPaths(std::move(shape.holes));
  });
}

} // namespace Engine
