/*
 * Checks the geometry that turns a drawn line into shapes, mostly by calling the generators
 * directly with a few points and comparing exact results. A line is first thinned, then becomes a
 * ribbon mesh, flat outlines, or a row of boxes and capsules. The last test covers how a point of
 * the drawing area is placed on the screen or in the world. Repeated points, sharp turns and lines
 * too short for a shape come up throughout.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics3d.h"
#include "services/drawing/collider_generators.h"
#include "services/drawing/line_optimizer.h"
#include "services/drawing/mesh_generators.h"
#include "services/drawing/spawn_drawing.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

using Points = std::vector<Vec3>;
using LineGeometry = SceneTest;

// The repeats make segments of no length, which have no direction. The generators must treat this
// as the three points 0, 1 and 2.
const Points kStraightWithRepeats = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}};

TEST_F(LineGeometry, ThinningKeepsTheEndsAndWhatMattersMost) {
  const Points bumps = {{0, 0, 0}, {1, 0.03f, 0}, {2, 0, 0}, {3, 0.5f, 0}, {4, 0, 0}};
  const Points doublingBack = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}};
  const auto thinned = [](const Points& line, int most) {
    return LineOptimizer2DPolishing(most, 0.02f).GetOptimizedLine(line);
  };
  EXPECT_EQ(thinned(bumps, 5), bumps);
  // With room for four, the point that goes is the one that matters least, 0.03 off the line
  // between its neighbours.
  EXPECT_EQ(thinned(bumps, 4), (Points{bumps[0], bumps[2], bumps[3], bumps[4]}));
  EXPECT_EQ(thinned(bumps, 0), (Points{bumps[0], bumps[4]}));
  // Measured against the segment from 0 to 2, the point at 3 is one unit off while the point at 1
  // lies on it. So the turn stays and the point at 1 goes.
  EXPECT_EQ(thinned(doublingBack, 2), (Points{{0, 0, 0}, {3, 0, 0}, {2, 0, 0}}));
}

TEST_F(LineGeometry, EveryFaceOfARibbonPointsOutwards) {
  const Points lines[] = {
      kStraightWithRepeats, {{0, 2, 0}, {0, 1, 0}, {0, 0, 0}}, {{2, 0, 0}, {1, 0.5f, 0}, {0, 0, 0}}};
  for (const Points& line : lines) {
    const auto mesh = MeshGenerator2DPoints(0.2f, 0.2f).GenerateMesh(line);
    ASSERT_EQ(mesh->VertexCount(), 32u);
    ASSERT_EQ(mesh->TriangleCount(), 30u);
    int faces = 0;
    for (size_t i = 0; i < 90; i += 3) {
      const auto corner = [&](size_t k) { return mesh->Points()[mesh->Triangles()[i + k]].position; };
      const Vec3 normal = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
      // A triangle without area has no normal to test. Ten of the thirty are such, and the count
      // after the loop makes sure that no more are skipped.
      if (normal == Vec3(0)) continue;
      ++faces;
      // Half the ribbon's thickness out from a face, its core is farther away than it is the other way.
      const auto fromCore = [&](float step) {
        const Vec3 point = (corner(0) + corner(1) + corner(2)) / 3.f + normal * step;
        float nearest = INFINITY;
        for (size_t k = 1; k < line.size(); ++k) {
          // Each end is drawn in by a tenth towards the middle point, line[1], so the core stops
          // short of the ribbon's end faces. For a line from 0 over 1 to 2 it runs from 0.1 to
          // 1.9.
          const Vec3 a = glm::mix(line[k - 1], line[1], 0.1f), b = glm::mix(line[k], line[1], 0.1f);
          nearest = std::min(nearest, LineOptimizer2DPolishing::GetSqrtDistanceFromLineSegment(point, a, b));
        }
        // The core lies halfway into the depth of 0.2, hence 0.1, so the front and back faces are
        // judged as well.
        return nearest + std::pow(point.z - 0.1f, 2.f);
      };
      EXPECT_GT(fromCore(0.05f), fromCore(-0.05f)) << "triangle " << i / 3;
    }
    EXPECT_EQ(faces, 20);
  }
  // The first three points are only two different ones, and a ribbon needs three.
  EXPECT_EQ(MeshGenerator2DPoints(1, 1).GenerateMesh(std::span(kStraightWithRepeats).first(3))->VertexCount(),
            0u);
}

TEST_F(LineGeometry, FlatCollidersOutlineTheBandWithoutCrossing) {
  using Quads = LineColliderGeneratorPolygon2D;
  using Edge = LineColliderGeneratorEdge2D;
  EXPECT_EQ(Quads::ReturnQuadrangles(kStraightWithRepeats, 2),
            (std::vector<Contour>{{{0, 1}, {0, -1}, {1, -1}, {1, 1}}, {{1, 1}, {1, -1}, {2, -1}, {2, 1}}}));
  // The line turns straight back at 4, where the two directions cancel out. The quadrangle must
  // still end square there, one unit to each side.
  EXPECT_EQ(Quads::ReturnQuadrangles(Points{{0, 0, 0}, {4, 0, 0}, {2, 0, 0}}, 2)[0],
            (Contour{{0, 1}, {0, -1}, {4, -1}, {4, 1}}));
  // The outline runs along one side and back along the other, and repeats its first point to
  // close.
  EXPECT_EQ(Edge::ReturnEdgePoints(kStraightWithRepeats, 2),
            (Contour{{0, 1}, {1, 1}, {2, 1}, {2, -1}, {1, -1}, {0, -1}, {0, 1}}));
  // Without any direction, the band shrinks to one upright stroke as long as the width.
  EXPECT_EQ(Edge::ReturnEdgePoints(Points(2, {5, 5, 0}), 2), (Contour{{5, 4}, {5, 6}}));
}

TEST_F(LineGeometry, BoxesAndCapsulesLieAlongTheirSegmentsAndReplaceTheLast) {
  const Points line = {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {2, 1, 0}, {-1, -3, 0}};
  SceneObject& object = Load("{at: [5, 5], BoxCollider: {}}");
  for (const Points& points : {kStraightWithRepeats, line}) {
    LineColliderGeneratorBox(0.2f, 0.6f).GenerateCollider(object, points);
    LineColliderGeneratorCapsule(0.3f).GenerateCollider(object, points);
  }
  Step();
  // The second line has four segments, so four boxes and then four capsules remain, and nothing of
  // the first line.
  ASSERT_EQ(object.Children().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const SceneObject& child = *object.Children()[i];
    const float length =
        i < 4 ? child.GetComponent<BoxCollider>()->size.y : child.GetComponent<CapsuleCollider>()->height;
    for (const size_t end : {0, 1}) {
      // The long side is the child's own y axis. For i = 5 and end = 1 the tip must be at line[2]
      // + (5, 5, 0.3) = (7, 8, 0.3). The 0.3 is half the box's depth of 0.6 and also the capsule's
      // radius.
      const Vec3 tip = child.ToWorld({0, (float(end) - 0.5f) * length, 0});
      EXPECT_LT(glm::distance(tip, line[i % 4 + end] + Vec3(5, 5, 0.3f)), 1e-4f) << i;
    }
    EXPECT_NEAR(child.Forward().z, 1, 1e-4f);
  }
}

TEST_F(LineGeometry, ALiveDrawingKeepsItsAspect) {
  const auto& square = *Load("Rect: {size: [100, 100], pivot: [0, 0]}").GetComponent<RectTransform>();
  EXPECT_EQ(SpawnDrawingInUI::TransferToWantedArea({1, 1}, square, true, 2), Vec2(100, 50));
  // The height limits a narrow drawing, which is 50 wide and centred, so its right edge is at 25 +
  // 50 = 75.
  EXPECT_EQ(SpawnDrawingInUI::TransferToWantedArea({1, 1}, square, true, 0.5f), Vec2(75, 100));
  EXPECT_EQ(SpawnDrawingInUI::TransferToWantedArea({1, 1}, square, false, 2), Vec2(100, 100));
  EXPECT_EQ(SpawnDrawingInWorld::TransferToWantedArea({}, {}, Vec3(1), {1, 1}, 2), Vec3(0.5f, 0.25f, 0));
  // The ratio narrows the width to 4 * 0.5 = 2, so the corner is (1, 1) from the centre. A quarter
  // turn makes that (-1, 1), and the position brings it to (0, 1, 3).
  const Vec3 turned =
      SpawnDrawingInWorld::TransferToWantedArea({1, 0, 3}, {0, 0, 90}, {4, 2, 1}, {1, 1}, 0.5f);
  EXPECT_LT(glm::distance(turned, Vec3(0, 1, 3)), 1e-5f);
}

} // namespace
} // namespace Ferrowin
