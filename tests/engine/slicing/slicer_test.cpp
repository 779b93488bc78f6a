/*
 * Cuts polygon colliders and checks what remains: the number of pieces, their area, mass and
 * motion, and whether the original object is replaced. The small tests share one slab of 8 by 2,
 * area 16, and compare with areas worked out by hand. The long test has no such answer, so it
 * repeats each cut on a Raster and compares the totals.
 */
#include "engine/slicing/slicer.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

// Left open at the end, so that each test can add properties before closing the brace.
constexpr const char* kSlab =
    "{Slicer: {}, PolygonCollider2D: {paths: [[[-4, -1], [4, -1], [4, 1], [-4, 1]]]}, ";

// Contours are first grouped into regions, so that a hole is subtracted and not counted as another
// piece.
float AreaLeft() {
  float area = 0;
  for (const PolygonCollider2D* collider : Scenes::FindAll<PolygonCollider2D>()) {
    for (const Polygon& region : Polygon::FromContours(collider->Paths())) area += region.Area();
  }
  return area;
}

// The strip is 50 tall and so passes right through the slab, removing 2 * width where it lies
// wholly inside.
void CutStrip(float x, float width) { Slicer::CutPolygon(Polygon::Box({}, {width, 50}).outline, {x, 0}); }

using SlicerTest = SceneTest;

TEST_F(SlicerTest, ACutLeavesThePiecesThatAreWorthKeeping) {
  struct Case {
    const char* what;
    std::function<void()> cut;
    size_t pieces;
    float area;
    bool replaced = true;
  };
  const Case cases[] = {
      {"a hole", [] { Slicer::CutCircle({}, 0.5f); }, 1, 16 - kPi / 4},
      {"a bite",
       [] {
         // Centred on a corner, so just a quarter of the unit circle, kPi / 4, lies in the slab.
         Slicer::CutCircle({4, 1}, 1);
       },
       1, 16 - kPi / 4},
      {"a split", [] { CutStrip(1, 1); }, 2, 14},
      {"a crumb is dropped", [] { CutStrip(3.49f, 1); }, 1, 13.98f},
      {"all of it", [] { Slicer::CutCircle({}, 9); }, 0, 0},
      {"a miss within its bounds",
       [] {
         // The circle's bounds reach in to (3.9, 0.9), but the corner (4, 1) is about 1.27 from
         // its centre, beyond the radius of 1.
         Slicer::CutCircle({4.9f, 1.9f}, 1);
       },
       1, 16, false},
      {"another slice layer", [] { Slicer::CutCircle({}, 1, {0b10}); }, 1, 16, false},
  };
  // The crumb case cuts from 2.99 to 3.99: 6.99 * 2 = 13.98 stays, and the sliver 0.01 wide is
  // dropped.
  for (const Case& test : cases) {
    const Ref<SceneObject> slab = Load(kSlab + std::string("}"));
    test.cut();
    EXPECT_EQ(Scenes::FindAll<Slicer>().size(), test.pieces) << test.what;
    EXPECT_NEAR(AreaLeft(), test.area, 0.01) << test.what;
    // Pieces count right after the cut, but the old object's reference goes absent only when the
    // frame ends.
    Step();
    EXPECT_EQ(!slab, test.replaced) << test.what;
    Scenes::UnloadAll();
  }
}

TEST_F(SlicerTest, ADisabledSlicerOrARefusalSparesTheObject) {
  Slicer& slicer = *Load(kSlab + std::string("}")).GetComponent<Slicer>();
  slicer.SetEnabled(false);
  CutStrip(0, 1);
  slicer.SetEnabled(true);
  // Added after the first cut, so each of the two cuts is stopped by one cause alone.
  slicer.AddBeforeCut({}, [](const Slice&) { return false; });
  CutStrip(0, 1);
  EXPECT_EQ(AreaLeft(), 16);
}

TEST_F(SlicerTest, PiecesStayInPlaceAndKeepTheirShareOfMassAndMotion) {
  SceneObject& slab =
      Load(kSlab + std::string("at: [10, 0], rotation: 90, scale: 0.5, Rigidbody2D: {mass: 8}}"));
  slab.GetComponent<Rigidbody2D>()->SetVelocity({0, 3});
  slab.GetComponent<Rigidbody2D>()->SetAngularVelocity(Degrees(2));
  slab.GetComponent<Slicer>()->recalculateMass = true;
  std::vector<Ref<SceneObject>> pieces;
  slab.GetComponent<Slicer>()->afterCut.Add({}, [&](const Slice& slice) { pieces = slice.pieces; });

  // In the world the slab is 1 wide and 4 tall, so mass 8 makes 2 per unit of area. The pieces of
  // area 2 and 1 weigh 4 and 2.
  Slicer::CutPolygon(Polygon::Box({}, {5, 1}).outline, {10, 0.5f}); // leaves y = -2..0 and 1..2
  ASSERT_EQ(pieces.size(), 2u);
  for (const auto& [y, mass] : {std::pair(-1.f, 4.f), std::pair(1.5f, 2.f)}) {
    const Rigidbody2D& body = *Physics::OverlapCircle({10, y}, 0.1f).at(0)->Body();
    EXPECT_NEAR(body.Mass(), mass, 1e-3);
    // At 2 radians a second, a point y above the pivot gains -2 * y sideways: the lower piece
    // moves at (2, 3), the upper at (-3, 3).
    EXPECT_NEAR(glm::distance(body.Velocity(), Vec2(-2 * y, 3)), 0, 1e-3);
    EXPECT_NEAR(body.AngularVelocity(), Degrees(2), 1e-3);
  }
  EXPECT_TRUE(Physics::OverlapCircle({10, 0.5f}, 0.4f).empty());
}

/// What is left of a square as a grid of points, each tested against the true shape of every cut.
class Raster {
 public:
  static constexpr float kSide = 60;

  // Looks only at cells within reach of the centre, clamped to the grid, so a cut may hang over
  // the edge. The test gets the middle of each cell relative to the centre; too small a reach
  // would leave part of the cut unerased.
  void Erase(Vec2 center, float reach, const std::function<bool(Vec2)>& inside) {
    const Vec2i low = CellOf(center - reach), high = CellOf(center + reach);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        if (inside((Vec2(x, y) + 0.5f) * kCell - center)) solid[y * kCells + x] = false;
      }
    }
  }
  float Area() const { return float(std::ranges::count(solid, true)) * kCell * kCell; }

 private:
  // Each cell is 60 / 1200 = 0.05 wide and stands for 0.0025 of area.
  static constexpr int kCells = 1200;
  static constexpr float kCell = kSide / kCells;
  static Vec2i CellOf(Vec2 point) { return glm::clamp(Vec2i(point / kCell), 0, kCells - 1); }

  std::vector<bool> solid = std::vector<bool>(kCells * kCells, true);
};

TEST_F(SlicerTest, ThousandsOfAwkwardCutsLeaveTheRightArea) {
  Load(
      "{Slicer: {}, Rigidbody2D: {type: Kinematic, autoMass: true}, PolygonCollider2D: {paths: [[[0, 0], "
      "[60, 0], [60, 60], [0, 60]]]}}");
  Raster raster;
  Random random(7);
  // Kept between rounds, because kinds 1 to 4 build on the circle before them.
  Vec2 center;
  float radius = 1;
  for (int i = 0; i < 2000; ++i) {
    const Vec2 direction = DirectionOf(random.Range(0.f, 360.f));
    const int kind = i % 5;
    if (kind == 0)
      center = {random.Range(0.f, Raster::kSide), random.Range(0.f, Raster::kSide)},
      radius = random.Range(0.2f, 1.4f);
    if (kind == 1) center += direction * 2.f * radius; // tangent to the last
    if (kind == 3) center += direction * 0.003f;       // all but repeated; kind 2 is repeated exactly
    if (kind < 4) {
      Slicer::CutCircle(center, radius);
      raster.Erase(center, radius, [&](Vec2 point) { return glm::length(point) < radius; });
    } else {
      const float halfWidth = random.Range(0.001f, 0.06f);
      const Vec2 along = direction * 4.f, across = Vec2(-direction.y, direction.x) * halfWidth;
      Slicer::CutPolygon({along + across, across - along, -along - across, along - across}, center);
      raster.Erase(center, 4.1f, [&](Vec2 point) {
        // Measures along and across the slot, 4 to either side lengthwise; the reach of 4.1 covers
        // its corners.
        return std::abs(glm::dot(point, direction)) < 4 && std::abs(Cross(point, direction)) < halfWidth;
      });
    }
    Step();
  }

  float mass = 0;
  for (const Rigidbody2D* body : Scenes::FindAll<Rigidbody2D>()) mass += body->Mass();
  EXPECT_GT(Scenes::FindAll<Slicer>().size(), 50u);
  EXPECT_NEAR(AreaLeft() / raster.Area(), 1, 0.01);
  // Compares mass with area directly, so automatic mass must come to 1 per unit of area.
  EXPECT_NEAR(mass / raster.Area(), 1, 0.01) << "the fixtures cover what the outlines do";
}

} // namespace
} // namespace Engine
