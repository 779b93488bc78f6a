/*
 * Plays each stage element as a game would, by placing it on a field, firing at an angle and
 * waiting for an outcome within a time limit. The fixture's record of blasts and the stage's count
 * of props tell how an outcome came about, not just that it did. Later tests run blocks at two
 * frame rates, restart a busy stage at many moments, and check the conversion of 3D physics to 2D.
 */
#include <fmt/core.h>

#include <algorithm>

#include "../stage_test.h"
#include "core/events/event_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics3d.h"
#include "engine/slicing/slicer.h"

namespace Ferrowin {
namespace {

using ElementTest = StageTest;

TEST_F(ElementTest, BarrelsSetEachOtherOff) {
  StartOnField(
      "{from: barrel, at: [1, 0]}, {from: barrel, at: [3.5, 0]}, {from: barrel, at: [6, 0]}, {from: "
      "enemy/guard, at: [8.3, 0]}");
  Picture("element_barrels");
  Shoot(2);
  ASSERT_TRUE(AwaitDeath("Guard"));
  Picture("element_barrel_chain");
  // One blast for the shell and one for each of the three barrels.
  EXPECT_EQ(blasts.size(), 4u);
  EXPECT_EQ(Stage().props, 3);
}

TEST_F(ElementTest, APoppedBalloonDropsItsLoadOnAGuard) {
  StartOnField("{from: balloon, at: [1, 7], length: 1.5, load: boulder}, {from: enemy/guard, at: [1, 0]}");
  Picture("element_balloon");
  Shoot(54);
  ASSERT_TRUE(RunUntil([] { return !Scenes::FindObject("Balloon"); }));
  driver.RunFor(0.15);
  Picture("element_balloon_popped");
  EXPECT_TRUE(AwaitDeath("Guard"));
  // With no blast recorded, the guard can only have died from the falling load.
  EXPECT_TRUE(blasts.empty());
  EXPECT_EQ(Stage().props, 1);
}

TEST_F(ElementTest, ABalloonWhoseRopeIsCutRisesAndPopsAtItsHeight) {
  StartOnField("{from: balloon, at: [1, 9], length: 4}");
  const Ref<SceneObject> balloon = Find("Balloon");
  Shoot(52);
  // Stops on an early pop as well, so the next line can tell a balloon that burst too low from one
  // that reached its height.
  ASSERT_TRUE(RunUntil([&] { return !balloon || balloon->Position().y > 16.8; }));
  EXPECT_TRUE(balloon);
  EXPECT_LT(Find("Load/Body").Position().y, 1);
  EXPECT_TRUE(RunUntil([&] { return !balloon; }, 0.2));
  EXPECT_EQ(Stage().props, 1);
}

TEST_F(ElementTest, ARopeTiedIntoTheGroundGoesWithItsPieceOrFallsOnceTheGroundIsGone) {
  struct Row {
    const char* what;
    float tiedAt; // x on the underside of an ice slab from 0 to 4, at y 5
    Contour cut;  // in the world
    bool falls;
  };
  // Moves the outline into world position, because the cuts below are made without an offset.
  const auto circle = [](Vec2 center, float radius) {
    Contour outline = Polygon::Circle({}, radius).outline;
    for (Vec2& point : outline) point += center;
    return outline;
  };
  const Row rows[] = {
      {"the ice about it blown away", 2, circle({2, 5}, 1.2f), true},
      {"its end of the slab cut loose", 0.5f, {{1, 4.5f}, {1.3f, 4.5f}, {1.3f, 6.5f}, {1, 6.5f}}, true},
      {"a bite elsewhere", 2, circle({3.5f, 5.6f}, 0.3f), false},
  };
  for (const Row& row : rows) {
    StartOnField(
        fmt::format("{{from: terrain/ice, outline: [[0, 6], [4, 6], [4, 5], [0, 5]]}}, "
                    "{{from: rope, at: [{}, 5], length: 2}}",
                    row.tiedAt));
    const SceneObject& peg = Find("Peg");
    Slicer::CutPolygon(row.cut, {});
    driver.RunFor(1.5);
    // The peg starts at y 5, so below 4 means that it has fallen. The second cut severs the slab
    // from x 1 to 1.3, and the peg at 0.5 drops with the loose end.
    EXPECT_EQ(peg.Position().y < 4, row.falls) << row.what << ": the peg is at " << peg.Position().y;
    // Whether it falls or holds, the rope must stay joined to its peg.
    EXPECT_NEAR(glm::distance(peg.Position2D(), Find("Rope").Position2D()), 0, 0.05f) << row.what;
    if (row.tiedAt < 1) {
      EXPECT_FALSE(Physics::OverlapCircle(peg.Position2D(), 0.25f, Layers::Mask({"Terrain"})).empty())
          << "it went with its piece";
    }
  }
}

TEST_F(ElementTest, AShellGoesThroughAPortalAndOffATrampoline) {
  StartOnField(
      R"({from: portals, entry: [-2, 1.2], exit: [2, 6], turn: -90}, {from: trampoline, at: [2, 0], rotation: -20},
                  {from: terrain/rock, outline: [[7, 0], [8, 0], [8, 12], [7, 12]]})");
  Shoot(12);
  const Ref<SceneObject> shell = NewestShell();
  const Rigidbody2D& body = *shell->GetComponent<Rigidbody2D>();
  // A body in passage is inactive, which marks the moments of entry and exit. Its velocity can
  // still be read in between.
  ASSERT_TRUE(RunUntil([&] { return !shell->IsActive(); }));
  const Vec2 entering = body.Velocity();
  ASSERT_TRUE(RunUntil([&] { return shell->IsActive(); }, 0.15));
  // The portals turn the motion by the same angle as given in the stage, keeping its speed.
  EXPECT_NEAR(glm::distance(body.Velocity(), Rotated(entering, -90)), 0, 1e-3);

  ASSERT_TRUE(RunUntil([&] { return body.Velocity().y > 5; }, 1));
  driver.RunFor(0.15);
  Picture("element_portal_and_trampoline");
  ASSERT_TRUE(AwaitShells());
  // The rock's face is at x 7, so the shell bursts about 0.15 short of it.
  EXPECT_NEAR(blasts.at(0).x, 6.85, 0.1);
}

TEST_F(ElementTest, APortalSkipsABodyThatIsDestroyedWhileItWaits) {
  StartOnField("{from: portals, entry: [0, 5], exit: [5, 5]}");
  std::vector<Ref<SceneObject>> balls;
  for (int i = 0; i < 3; ++i) {
    // Without gravity the balls hang in the entrance, so that several of them are there at once.
    balls.emplace_back(SceneTest::Load(
        "{at: [0, 5], layer: Projectile, Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {}}"));
  }
  ASSERT_TRUE(RunUntil([&] { return !balls[0]->IsActive(); }));
  // Picks a ball still exactly at the entrance; the other two are then destroyed while it waits.
  const auto waiting = std::ranges::find_if(balls, [](const auto& ball) { return ball->Position().x == 0; });
  for (const Ref<SceneObject>& ball : balls) {
    if (ball != *waiting) Destroy(ball);
  }
  driver.RunFor(1);
  EXPECT_TRUE((*waiting)->IsActive());
  EXPECT_NEAR((*waiting)->Position().x, 5, 1e-3) << "it passes once, and is not sent back";
}

TEST_F(ElementTest, AMovingBlockCarriesItsRiderUntilAShellBringsItDown) {
  StartOnField(
      "{from: moving_block, name: Lift, start: [1, 4], end: [5, 4]}, {from: enemy/guard, at: [1, 4.35]}");
  const SceneObject &block = Find("Lift/Body"), &rider = Find("Guard");
  // Three full trips give a rider that slips a little on each turn time to fall behind.
  for (int trip = 0; trip < 3; ++trip) {
    ASSERT_TRUE(RunUntil([&] { return block.Position().x > 4.4; }));
    ASSERT_TRUE(RunUntil([&] { return block.Position().x < 1.6; }));
  }
  Picture("element_moving_block");
  EXPECT_NEAR(rider.Position().x, block.Position().x, 0.6);
  EXPECT_TRUE(rider.GetComponent<Character>()->Alive());

  Shoot(32);
  ASSERT_TRUE(AwaitShells());
  driver.RunFor(3);
  EXPECT_LT(block.Position().y, 1.5);
}

class AtFrameRate : public StageTest, public testing::WithParamInterface<int> {
 protected:
  // Hands the test parameter to the stage as its frame rate.
  AtFrameRate() : StageTest(GetParam()) {}
};

TEST_P(AtFrameRate, BlocksAndTheDrillKeepTheirPace) {
  StartOnField(
      "{from: pushed_block, name: Pusher, at: [4, 0]}, {from: moving_block, name: Lift, start: [0, 9], end: "
      "[4, 9]}",
      "drill");
  const SceneObject &pushed = Find("Pusher/Body"), &lift = Find("Lift/Body");
  ASSERT_TRUE(RunUntil([&] { return lift.Position().x > 2; }));
  const double halfWay = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return lift.Position().x > 3; }));
  // The block nears x 4 by a share of the remaining distance. From 2 to 3 that distance halves,
  // which at a rate of 0.6 takes ln 2 / 0.6, about 1.16 seconds, at any frame rate.
  EXPECT_NEAR(Time::Now() - halfWay, std::log(2) / 0.6, 0.06);

  float least = 99, most = -99;
  RunUntil(
      [&] {
        // The comma expression ends in false, so the run lasts the full 4.2 seconds while the
        // extremes are gathered.
        return least = std::min(least, pushed.Position().x), most = std::max(most, pushed.Position().x),
               false;
      },
      4.2);
  EXPECT_NEAR(most - least, 2.5, 0.2);
  Picture("element_pushed_block");

  Shoot(-20);
  ASSERT_TRUE(AwaitShells());
  // The drill bursts about 2 below the surface, not where it first touches the ground.
  EXPECT_NEAR(glm::distance(blasts.at(0), Vec2(1.1f, -2.1f)), 0, 0.5) << blasts[0].x << ", " << blasts[0].y;
}

INSTANTIATE_TEST_SUITE_P(, AtFrameRate, testing::Values(30, 144));

TEST_F(ElementTest, DecorationsMoveAndOnlyTheTurnTableWhileTimeStandsStill) {
  StartOnField(
      R"({from: decor/pinwheel, at: [0, 0]}, {from: decor/flower, at: [2, 0]}, {from: decor/vane, at: [4, 0]},
                  {name: Sign, at: [-6, 5], SimpleBillboard: {target: Hero, invert: true}},
                  {from: rope, at: [6, 7]}, {from: crate, at: [-2, 0]}, {from: boulder, at: [7.5, 0]})");
  Picture("element_props");
  EXPECT_NEAR(Find("Sign").Forward().y, 1, 1e-3);
  for (const float scale : {1.f, 0.f}) {
    Time::SetScale(scale);
    // Lets one frame pass at the new scale before the poses are taken as a baseline.
    driver.Step();
    const Mat4 wheel = Find("Wheel").WorldMatrix(), bloom = Find("Bloom").WorldMatrix(),
               arrow = Find("Arrow").WorldMatrix();
    driver.RunFor(0.2);
    EXPECT_EQ(Find("Wheel").WorldMatrix() != wheel, scale > 0);
    EXPECT_EQ(Find("Bloom").WorldMatrix() != bloom, scale > 0);
    // Checked at both scales, as the turntable must go on even when game time is stopped.
    EXPECT_NE(Find("Arrow").WorldMatrix(), arrow);
  }
}

TEST_F(ElementTest, ARestartAtAnyMomentPopsAndCountsNothing) {
  const std::string fairground = R"(
      {from: barrel, at: [0, 0]}, {from: barrel, at: [2, 0]}, {from: enemy/carrier, at: [4, 0]}, {from: enemy/boss, at: [8, 0]},
      {from: portals, entry: [-3, 1], exit: [-2, 1.5]}, {from: trampoline, at: [-8, 4]}, {from: rope, at: [1, 6], load: barrel},
      {from: moving_block, start: [3, 6], end: [6, 6]}, {from: balloon, at: [-4, 14]})";
  int pops = 0;
  Ref<FWGame> stage;
  std::string heard; // once `stage` is gone
  // Counts pops throughout, but notes other sounds only while the old stage is gone, leaving out
  // the music that starts anew.
  Audio::Started().Add({}, [&](std::string_view sound) {
    pops += sound == "pop";
    if (!stage && sound != "In-Game Music") heard += std::string(sound) + " ";
  });
  double moment = 0;
  for (const char* weapon : {"laser", "shotgun", "bazooka", "burst", "drill", "fragmentation", "sticky",
                             "napalm", "grenade", "banana"}) {
    // A braced list is evaluated from left to right, so the second delay uses the raised moment.
    // The first weapon gets 0.07 and 0.87, the last 0.7 and 1.5, and no two restarts fall at the
    // same time.
    for (const double delay : {moment += 0.07, moment + 0.8}) {
      StartOnField(fairground, weapon);
      Shoot(4);
      driver.RunFor(delay);
      stage = FWGame::current();
      // Between rounds the old reference is absent, so sounds of setting up the field were noted
      // too and must be dropped.
      heard.clear();
      Bus().SendEnum(FerrowinEvents::ON_LEVEL_RELOAD_REQUEST);
      ASSERT_TRUE(RunUntil([&] {
        if (stage) Audio::Stop(Audio::Group::Effects); // a cry comes a little after its death
        // Waits for both the end of the old stage and the arrival of the new one, as the checks
        // below read the new one.
        return !stage && FWGame::current();
      }));
      driver.RunFor(1);
      EXPECT_EQ(heard, "") << weapon << " after " << delay;
      EXPECT_EQ(Stage().props, 0);
      EXPECT_EQ(Stage().EnemiesAlive(), 3);
      EXPECT_TRUE(Stage().activeAmmo.empty());
    }
  }
  EXPECT_EQ(pops, 0);
}

using PackedContent = SceneTest;

TEST_F(PackedContent, TheColliderReplacerTurnsATreeOf3DPhysicsInto2D) {
  const SceneObject& root = Load(R"(
    ColliderReplacer:
    Rigidbody: {mass: 4}
    BoxCollider: {size: [2, 3, 9], center: [1, 0.5, 9]}
    children:
      - {name: Limb, CapsuleCollider: {}, CharacterJoint: {}, children: [{name: Knob, SphereCollider: {radius: 2}}]}
      - {name: Skin, MeshCollider: {}})");
  EXPECT_EQ(root.GetComponent<Rigidbody2D>()->Mass(), 4);
  // The third dimension is dropped: size (2, 3, 9) becomes (2, 3), and the centre's z is ignored
  // likewise.
  EXPECT_EQ(root.GetComponent<BoxCollider2D>()->Size(), Vec2(2, 3));
  EXPECT_EQ(root.GetComponent<BoxCollider2D>()->Offset(), Vec2(1, 0.5f));
  EXPECT_FALSE(root.GetComponent<Rigidbody>());
  EXPECT_EQ(Find<CapsuleCollider2D>("Limb").Size(), Vec2(0.5f, 2));
  // One component is left, the 2D capsule, so the joint was removed along with the 3D collider.
  EXPECT_EQ(Find("Limb").Components().size(), 1u);
  EXPECT_EQ(Find<CircleCollider2D>("Knob").Radius(), 2);
  // A mesh collider gets no 2D counterpart and is simply removed.
  EXPECT_TRUE(Find("Skin").Components().empty());
}

} // namespace
} // namespace Ferrowin
