/*
 * Draws strokes on a pad with a simulated finger and checks what comes of them: the reported
 * points, the spawned meshes with their colliders, and the live lines. The fixture builds the
 * camera and the pad, and its recorder turns the input events into one text that a test compares
 * whole. Meshes are judged by their measures and by a ball dropped on them, lines by their
 * positions or by the pixels of a screenshot.
 */
#include <fmt/core.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "services/input/input_fixture.h"

namespace Ferrowin {
namespace {

/// A pad of 400 x 200 pixels with its bottom left corner at (88, 50), under a camera that looks at the
/// origin.
class Strokes : public DrawingTest {
 protected:
  Strokes() {
    Load(
        R"({at: [1.5, 1, -11], rotation: [9, -8, 0], tag: MainCamera, Camera: {backgroundColor: "#bfe6ff"}})");
    Load(R"({Canvas: {referenceSize: [576, 1024]}, children: [
              {name: Pad, at: [0, 150], Rect: {anchor: bottom, size: [400, 200]}, Image: {sprite: ui/rounded, color: "#1d1a45"},
               DrawInput: {_drawingArea: ., _minimumInputTravel: 5}}]})");
    Step();
  }

  /// Its lowest point is a quarter of the way up the pad. The finger stays down.
  void DrawBowl() {
    Press({108, 220});
    // Steps of 9 from -171 to 180 give 40 points on a parabola. At x = 0 it is 100 pixels high,
    // which is (100 - 50) / 200 of the pad, and at x = 180 it reaches (468, 220), where the
    // callers lift the finger.
    for (int x = -171; x <= 180; x += 9) MoveTo({288 + x, 100 + x * x / 270.f});
  }

  // Red alone decides. The background has 191 of it and the pad 29, so neither passes for the
  // white of a line.
  static bool IsWhite(int x, int y) { return Graphics::Screenshot().At(x, y).r > 240; }

  // Its constructor registers the bus, and as a member it is built before the fixture's
  // constructor body loads the scene.
  InputRecorder recorder;
};

TEST_F(Strokes, AStrokeKeepsSpacedPointsInsideThePadUntilItIsInterrupted) {
  Press({288, 150});
  // Points are fractions of the pad, so 296 gives (296 - 88) / 400 = 0.52. The moves to 290 and
  // 292 travel less than 5 pixels and are dropped, 570 is held to the edge at 1, and 560 lands on
  // that same edge and adds no point.
  for (const int x : {290, 292, 296, 570, 560}) MoveTo({x, 150});
  SecondFinger(Input::PointerEvent::Kind::Press, {100, 100});
  Step();
  SecondFinger(Input::PointerEvent::Kind::Release, {100, 100});
  Release({560, 150});
  EXPECT_EQ(recorder.Take(), "started; at 0.5,0.5; at 0.52,0.5; at 1,0.5; ended; stroke of 3 in 2.0");

  Press({288, 150});
  // An interrupted stroke ends without the report of its points, and the finger that is still down
  // adds nothing more.
  Bus().SendEnum(GenericInputEvents::InterruptInput);
  MoveTo({100, 100});
  Release({100, 100});
  EXPECT_EQ(recorder.Take(), "started; at 0.5,0.5; ended");
}

TEST_F(Strokes, AStrokeBecomesAMeshWithEachKindOfColliderAndTheFlatOnesHoldABall) {
  const struct {
    std::string collider, generator;
    bool holdsBall;
  } cases[] = {{"PolygonCollider2D", "MeshFromPoints", true},
               {"EdgeCollider2D", "MeshFromLineRenderer", true},
               {"BoxCollider", "MeshFromPoints", false},
               {"CapsuleCollider", "MeshFromPoints", false},
               {"MeshCollider", "MeshFromPoints", false}};
  for (const auto& [collider, generator, holdsBall] : cases) {
    SCOPED_TRACE(collider);
    SceneObject& spawner = Load(fmt::format(
        R"(GenericMeshSpawner: {{_colliderType: {}, _meshGeneratorType: {}, _meshLineDepth: 1, _meshMaterial: {{color: "#ffc933"}}}})",
        collider, generator));
    Step();
    Tap({300, 100}); // a stroke of one point, which the next replaces
    DrawBowl();
    Release({468, 220});
    SceneObject& ball = Load(R"({at: [-1.5, 2], Rigidbody2D: {drag: 2}, CircleCollider2D: {radius: 0.4},
                                 Figure: {solids: [{shape: Ball, size: 0.8, color: "#f04f4f"}]}})");
    Graphics::SetScreenWatched(false);
    RunFor(holdsBall ? 12 : 0);
    Graphics::SetScreenWatched(true);
    Step();

    ASSERT_EQ(Scenes::FindAll<MeshRenderer>().size(), 2u);
    SceneObject& spawned = Find("Spawned Mesh");
    // The finger lifts at (468 - 88) / 400 = 0.95 of the pad, which is 0.95 * 6 - 3 = 2.7 over a
    // width of six units. The band's thickness accounts for the rest.
    EXPECT_NEAR(spawned.GetComponent<MeshRenderer>()->SharedMesh()->Max().x, 2.75f, 0.1f);
    EXPECT_EQ(spawned.GetComponentInChildren<BoxCollider>() != nullptr, collider == "BoxCollider");
    EXPECT_EQ(spawned.GetComponentInChildren<CapsuleCollider>() != nullptr, collider == "CapsuleCollider");
    EXPECT_EQ(spawned.GetComponent<MeshCollider>() != nullptr, collider == "MeshCollider");
    if (holdsBall) {
      // The bottom of the bowl lies at 0.25 * 3 - 1.5 = -0.75. Half the band and the ball's radius
      // lift the ball's centre to -0.25.
      EXPECT_NEAR(ball.Position().y, -0.75f + 0.1f + 0.4f, 0.05f);
      EXPECT_LT(glm::length(ball.GetComponent<Rigidbody2D>()->Velocity()), 0.02f);
      SavePicture("stroke_" + collider);
    }
    // The next case counts the renderers afresh, so this one must leave none behind.
    for (SceneObject* object : {&spawner, &spawned, &ball}) DestroyNow(*object);
  }
}

TEST_F(Strokes, ALineRendererGivesNoMeshToCollideWith) {
  Load(
      "GenericMeshSpawner: {_colliderType: MeshCollider, _meshGeneratorType: LineRendererFromPoints, "
      "_spawnPosition: [1, 2, 3]}");
  Step();
  Drag({88, 50}, {488, 250});
  const auto& positions = Find<LineRenderer>("Spawned Mesh").positions;
  // A drag from corner to corner spans 6 by 3 units around the spawn position, so it starts at 1 -
  // 3 = -2 and 2 - 1.5 = 0.5.
  EXPECT_LT(glm::distance(positions.front(), Vec3(-2, 0.5f, 3.1f)), 1e-4f);
  EXPECT_LT(glm::distance(positions.back(), Vec3(4, 3.5f, 3.1f)), 1e-4f);
  EXPECT_EQ(Logged("Failed to add mesh collider"), 1);
}

TEST_F(Strokes, LiveLinesShowAndGoAsTheirModesSay) {
  Load("{Rect: {}, SpawnDrawingInUI: {_showDrawingArea: ., _lineThickness: 8}}", &Find("Pad"));
  Load("SpawnDrawingInWorld: {_spawnScale: [5, 5, 1], _destroyMode: OnInputStart}");
  Step();
  for (int stroke = 0; stroke < 2; ++stroke) {
    DrawBowl();
    EXPECT_TRUE(IsWhite(288, 100));
    SavePicture("stroke_live");
    Release({468, 220});
    Step();
    EXPECT_FALSE(IsWhite(288, 100));
    // The line in the world outlives the release and goes when the next stroke starts, so the
    // second round finds one again and not two.
    EXPECT_EQ(Scenes::FindAll<LineRenderer>().size(), 1u);
  }
  Bus().SendEnum(GenericInputEvents::InterruptInput);
  Step();
  EXPECT_TRUE(Scenes::FindAll<LineRenderer>().empty());
}

TEST_F(Strokes, TheSliceLineFollowsADrag) {
  Load(R"({Canvas: {}, TestInputSelector: {_inputSelection: Drag}, ShowSliceUI: {_endPoint: End, _line: Line},
           children: [{name: End, active: false, Rect: {size: [9, 9]}},
                      {name: Line, active: false, CanvasLine: {startWidth: 8, endWidth: 8}}]})");
  Step();
  // The press is left of the pad, whose edge is at 88, so that the line can be seen uncovered at x
  // = 50.
  Press({20, 150});
  Step();
  MoveTo({550, 150});
  const SceneObject& end = Find("End");
  EXPECT_LT(glm::distance(end.Position2D(), Vec2(550, 150)), 0.01f);
  EXPECT_NEAR(end.Up().x, 1, 1e-4f);
  EXPECT_TRUE(IsWhite(50, 150));
  EXPECT_FALSE(IsWhite(288, 150)) << "the line runs behind the pad";
  Release({550, 150});
  EXPECT_FALSE(end.IsActive() || IsWhite(50, 150));
}

} // namespace
} // namespace Ferrowin
