/*
 * Cuts ground by polygon, by shot and by a hole in the stage, and checks which pieces stay, which
 * fall and where ground is left.
 */
#include "../stage_test.h"
#include "engine/physics/physics.h"

namespace Ferrowin {
namespace {

using TerrainTest = StageTest;

TEST_F(TerrainTest, TheHeaviestPieceOfFixedGroundStaysAndAllPiecesOfFallingGroundFall) {
  StartOnField("{from: terrain/sand, at: [0, 10], outline: [[-3, 0], [8, 0], [8, 2], [-3, 2]]}");
  const auto isFixed = [](float x) {
    return Physics::OverlapCircle({x, 11}, 0.1f).at(0)->Body()->IsKinematic();
  };
  // A U whose base passes below the slab, so one cut leaves three pieces, about 2.8, 4.8 and 2.6
  // wide. The middle one is the heaviest and stays.
  Slicer::CutPolygon({{-0.2f, 5}, {0.2f, 5}, {0.2f, -3}, {5, -3}, {5, 5}, {5.4f, 5}, {5.4f, -4}, {-0.2f, -4}},
                     {0, 11});
  EXPECT_FALSE(isFixed(-2));
  EXPECT_TRUE(isFixed(2));
  EXPECT_FALSE(isFixed(7));

  Slicer::CutPolygon(Polygon::Box({}, {0.2f, 4}).outline, {-1, 11});
  EXPECT_FALSE(isFixed(-2));
  EXPECT_FALSE(isFixed(-0.5f));
}

TEST_F(TerrainTest, AShotThroughAThinNeckBringsTheLedgeAndItsGuardDown) {
  Start(
      R"({from: terrain/grass, outline: [[-9, -4], [1, -4], [1, 7], [6, 7], [6, 8], [-1, 8], [-1, 7], [0, 7], [0, 0.5], [-9, 0.5]]},
           {from: hero, at: [-6, 0.5]}, {from: enemy/guard, at: [5, 8]})");
  // The ledge rests on a neck 1 wide, at x 0 to 1, which a single blast can part.
  Shoot(25);
  ASSERT_TRUE(AwaitShells());
  driver.RunFor(0.6);
  Picture("terrain_piece_falling");
  EXPECT_TRUE(AwaitDeath("Guard"));
}

TEST_F(TerrainTest, AHoleIsCutUprightAsTheStageBeginsAndNotOutOfRock) {
  StartOnField(R"({from: terrain/hole, at: [2, -3], size: [4, 2], rotation: 30},
                  {from: terrain/rock, outline: [[3, -5], [5, -5], [5, -3], [3, -3]]})");
  Picture("element_hole");
  // Upright, the hole spans x 0 to 4 and y -4 to -2. These two corners would lie outside it if the
  // rotation of 30 degrees counted.
  EXPECT_FALSE(IsGround({0.1f, -2.1f}));
  EXPECT_FALSE(IsGround({3.9f, -2.1f}));
  EXPECT_TRUE(IsGround({-0.1f, -3}));
  EXPECT_TRUE(IsGround({2, -1.9f}));
  EXPECT_TRUE(IsGround({3.5f, -3.5f}));
}

} // namespace
} // namespace Ferrowin
