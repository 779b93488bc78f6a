/*
 * Runs small worlds through the engine and checks where bodies end up, which contacts are reported
 * and what queries find. A test loads objects from short YAML texts, attaches a recording listener
 * where contacts matter, advances time with Step or RunFor and compares the outcome with values
 * that can be worked out by hand. Loading, stepping and queries act on one shared world, so
 * several loops destroy their objects before the next case. Bodies and listeners are held by
 * reference and must not be used once their object is destroyed.
 */
#include "engine/physics/physics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>

#include "engine/physics/contact_listener.h"
#include "engine/physics/joint2d.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

// Keeps copies of the notices, so a test can read them after the contact has ended. A notice is
// stored before the reaction runs, which lets a reaction tell from the count whether it is the
// first. The reaction is optional, and calling an empty std::function would throw, hence the
// check.
struct Probe : Component, ContactListener {
  void OnCollisionEnter(const Collision2D& collision) override {
    collisions.push_back(collision);
    if (react) react(collision.Object());
  }
  void OnTriggerEnter(Collider2D& other) override { entered.push_back(other.Object().name); }

  std::vector<Collision2D> collisions;
  std::vector<std::string> entered;
  std::function<void(SceneObject&)> react;
};

class PhysicsTest : public SceneTest {
 protected:
  static Rigidbody2D& BodyOf(const std::string& yaml) { return *Load(yaml).GetComponent<Rigidbody2D>(); }
  static Probe& Watch(const Component& component) { return component.Object().AddComponent<Probe>(); }
  // The box is 1 high and centred at -0.5, so its top lies at height 0, and a ball of radius 0.5
  // rests on it at 0.5.
  static SceneObject& Floor() {
    return Load("{name: Floor, at: [0, -0.5], BoxCollider2D: {size: [100, 1]}}");
  }

  /// A wide bowl, whose inward curve takes a fixture for each of its 500 edges.
  static void Bowl() {
    // The two lower corners close the shape, and the curve then runs from right to left. With x =
    // 0.2i and y = 0.002i * i the height is 0.05x * x: i = 250 gives (50, 125) and i = 0 the
    // lowest point, (0, 0).
    Contour outline{{-50, -1}, {50, -1}};
    for (int i = 250; i >= -250; --i) outline.emplace_back(i * 0.2f, i * i * 0.002f);
    Load("{name: Ground, PolygonCollider2D: {material: {friction: 0}}}")
        .GetComponent<PolygonCollider2D>()
        ->SetPaths({outline});
  }
};

// Foot hangs 1 below the body and is 2 high through its scale, so its underside is 2 below the
// body, which therefore comes to rest at height 2.
TEST_F(PhysicsTest, AColliderBelongsToTheNearestBodyAboveIt) {
  Floor();
  Rigidbody2D& body = BodyOf(
      "{at: [0, 3], Rigidbody2D: {}, children: [{name: Foot, at: [0, -1], scale: 2, BoxCollider2D: {}}]}");
  const Probe& probe = Watch(body);
  RunFor(2);
  EXPECT_EQ(Find<Collider2D>("Foot").Body(), &body);
  EXPECT_NEAR(body.Position().y, 2, 0.03);
  ASSERT_EQ(probe.collisions.size(), 1u);
  EXPECT_FALSE(probe.collisions[0].body) << "a collider without a body is fixed, and reports none";

  // Foot keeps its place in the world, at height 1, and stands fixed once there is no body above
  // it. The body is left without a collider and falls through the floor.
  Find("Foot").SetParent(nullptr);
  RunFor(1);
  EXPECT_LT(body.Position().y, -1);
  EXPECT_NEAR(Find("Foot").Position().y, 1, 0.03);
}

TEST_F(PhysicsTest, ABodyHasItsMassWhateverItsType) {
  // With autoMass the mass is area times density: 2 * 3 * 2 = 12 for the box, and pi for a circle
  // whose radius 0.5 is doubled by its scale. The capsule is a 1 by 2 middle plus a circle of
  // radius 0.5. The trigger adds nothing, and the second path cuts a hole, 9 - 1 = 8. Without
  // autoMass the size is ignored.
  const std::pair<std::string, float> cases[] = {
      {"Rigidbody2D: {}, BoxCollider2D: {size: 3}", 1},
      {"Rigidbody2D: {type: Kinematic, mass: 7}, BoxCollider2D: {}", 7},
      {"Rigidbody2D: {type: Static, autoMass: true}, BoxCollider2D: {size: [2, 3], density: 2}", 12},
      {"Rigidbody2D: {type: Kinematic, autoMass: true}, scale: 2, CircleCollider2D: {}", kPi},
      {"Rigidbody2D: {autoMass: true}, CapsuleCollider2D: {size: [1, 3]}", 2 + kPi / 4},
      {"Rigidbody2D: {autoMass: true}, BoxCollider2D: {}, CircleCollider2D: {isTrigger: true}", 1},
      {"Rigidbody2D: {autoMass: true}, PolygonCollider2D: {paths: [[[0, 0], [3, 0], [3, 3], [0, 3]], [[1, "
       "1], [2, 1], [2, 2], [1, 2]]]}",
       8},
  };
  for (const auto& [fields, mass] : cases) {
    Rigidbody2D& body = BodyOf("{" + fields + "}");
    EXPECT_NEAR(body.Mass(), mass, 1e-3) << fields;
    // An impulse equal to the mass changes the speed by exactly 1, but only a dynamic body takes
    // it. No step runs in between, so contacts cannot disturb the figure.
    body.AddImpulse({mass, 0});
    EXPECT_NEAR(body.Velocity().x, body.Type() == BodyType::Dynamic ? 1 : 0, 1e-3) << fields;
  }
}

// The ball starts just above the curve at x = -4 and slides without friction to the other side,
// crossing dozens of edges 0.2 wide. It has to be told of one collision with the ground, not of
// one for each edge.
TEST_F(PhysicsTest, NoticesAndHitsCountCollidersRatherThanFixtures) {
  Bowl();
  Rigidbody2D& ball = BodyOf("{at: [-4, 1.35], Rigidbody2D: {}, CircleCollider2D: {}}");
  const Probe& probe = Watch(ball);
  RunFor(3);
  EXPECT_GT(ball.Position().x, 2);
  EXPECT_EQ(probe.collisions.size(), 1u);

  std::array<CastHit, 8> buffer;
  // The circle reaches from x = -18 to -2, over many edges of the bowl, while the ball is already
  // beyond x = 2. The one hit is the ground.
  EXPECT_EQ(Physics::OverlapCircle({-10, 0}, 8).size(), 1u);
  EXPECT_EQ(Physics::CircleCast({0, 2}, 1, {-1, -0.2f}, 20, buffer).size(), 1u);
}

// The ball's underside falls from 5 to 0, which gives sqrt(2 * 9.81 * 5), about 9.9. Its own
// listener sees this as positive, the floor's velocity relative to the ball, and the floor's
// listener sees the opposite sign.
TEST_F(PhysicsTest, AContactHasTheVelocityOfTheImpact) {
  const Probe& floor = Floor().AddComponent<Probe>();
  const Probe& ball = Watch(BodyOf("{at: [0, 5.5], Rigidbody2D: {}, CircleCollider2D: {}}"));
  RunFor(2);
  const ContactPoint2D seenByBall = ball.collisions.at(0).contacts.at(0),
                       seenByFloor = floor.collisions.at(0).contacts.at(0);
  EXPECT_NEAR(seenByBall.relativeVelocity.y, std::sqrt(2 * 9.81 * 5), 0.25);
  EXPECT_NEAR(seenByBall.normal.y, 1, 1e-3);
  EXPECT_NEAR(seenByBall.point.y, 0, 0.03);
  EXPECT_EQ(seenByFloor.relativeVelocity, -seenByBall.relativeVelocity);
}

// Each reaction removes, switches off or copies objects in the middle of the engine's round of
// notices, and must neither crash it nor keep the other pairs from reacting.
TEST_F(PhysicsTest, AHandlerMayChangeTheWorld) {
  const std::function<void(SceneObject&, SceneObject&)> reactions[] = {
      [](SceneObject& own, SceneObject&) { DestroyNow(own); },
      [](SceneObject&, SceneObject& other) { DestroyNow(other); },
      [](SceneObject& own, SceneObject& other) { own.SetActive(false), other.SetActive(false); },
      [](SceneObject& own, SceneObject&) {
        // The copy starts at height 9 and falls about 5 in the second that follows, so it does not
        // land during the test.
        Instantiate(own, {own.Position().x, 9, 0}), Destroy(own);
      },
      [](SceneObject& own, SceneObject&) {
        DestroyNow(*own.GetComponent<Rigidbody2D>()), Physics::OverlapCircle({}, 99);
      },
  };
  int reacted = 0, x = 0;
  for (const auto& reaction : reactions) {
    // The pairs stand 5 apart, so that one reaction does not touch its neighbours.
    x += 5;
    // Two colliders on one object make a single landing worth two notices, so the second may still
    // be due when the reaction to the first destroys something.
    Load(fmt::format("{{at: [{}, 0], BoxCollider2D: {{}}, BoxCollider2D#2: {{}}}}", x)).AddComponent<Probe>();
    Probe& probe =
        Watch(BodyOf(fmt::format("{{at: [{}, 1.2], Rigidbody2D: {{}}, CircleCollider2D: {{}}}}", x)));
    probe.react = [&](SceneObject& other) {
      // Reacting to the first notice alone keeps the count at one per pair, even if the notice for
      // the second collider still arrives.
      if (probe.collisions.size() == 1) ++reacted, reaction(probe.Object(), other);
    };
  }
  RunFor(1);
  EXPECT_EQ(reacted, std::ssize(reactions));
}

TEST_F(PhysicsTest, ATriggerFiresOnceWhenEitherSideHasABodyThatIsNotStatic) {
  // The filler "tag: none" gives a side no body. One side with a kinematic or dynamic body is
  // enough for a notice; a static body counts like none, and layers that do not collide give none
  // either.
  const std::tuple<std::string, std::string, size_t> cases[] = {
      {"Rigidbody2D: {type: Kinematic}", "Rigidbody2D: {type: Kinematic}", 1},
      {"tag: none", "Rigidbody2D: {type: Kinematic}", 1},
      {"Rigidbody2D: {type: Kinematic}", "tag: none", 1},
      {"tag: none", "Rigidbody2D: {gravityScale: 0}", 1},
      {"tag: none", "Rigidbody2D: {type: Static}", 0},
      {"layer: Projectile", "layer: Player, Rigidbody2D: {type: Kinematic}", 0},
  };
  for (const auto& [zoneFields, visitorFields, notices] : cases) {
    SceneObject& zone = Load("{CapsuleCollider2D: {isTrigger: true}, " + zoneFields + "}");
    SceneObject& visitor = Load("{at: [5, 0], BoxCollider2D: {}, " + visitorFields + "}");
    const Probe &inZone = zone.AddComponent<Probe>(), &onVisitor = visitor.AddComponent<Probe>();
    // Switching the listener off must not silence it: the zone is still expected to count as many
    // notices as the visitor.
    zone.GetComponent<Probe>()->SetEnabled(false);
    Step(3);
    // The visitor has spent three steps 5 away, so this move is what makes it enter. The five
    // steps it then stays inside must not add further notices.
    visitor.SetPosition({});
    Step(5);
    EXPECT_EQ(inZone.entered.size(), notices) << zoneFields << " and " << visitorFields;
    EXPECT_EQ(onVisitor.entered.size(), notices) << zoneFields << " and " << visitorFields;
    DestroyNow(zone), DestroyNow(visitor);
  }
}

TEST_F(PhysicsTest, QueriesHitTriggersAndWhatTheyStartInside) {
  SceneObject& home = Load("{name: Home, BoxCollider2D: {size: 2}}");
  Load("{name: Zone, at: [4, 0], layer: Enemy, CircleCollider2D: {isTrigger: true}}");
  SceneObject& wall =
      Load("{name: Wall, at: [8, 0], layer: Terrain, EdgeCollider2D: {points: [[0, -2], [0, 2]]}}");

  // The line begins and ends inside Home, which reaches 1 to each side, and still hits it.
  EXPECT_EQ(&Physics::Linecast({}, {0.1f, 0})->collider->Object(), &home);
  // The mask leaves out Home, where the ray starts, so the first hit is the zone's near side: 4 -
  // 0.5 = 3.5.
  EXPECT_NEAR(Physics::Raycast({}, {1, 0}, 20, Layers::Mask({"Enemy"}))->point.x, 3.5, 1e-3);
  EXPECT_FALSE(Physics::Linecast({0, 3}, {20, 3}));

  std::array<CastHit, 4> buffer;
  std::vector<float> distances;
  // Distances are those travelled by the circle's centre: 0 for Home, which it overlaps at the
  // start, 4 - 0.5 - 0.5 = 3 for the zone and 8 - 0.5 = 7.5 for the wall.
  for (const CastHit& hit : Physics::CircleCast({}, 0.5f, {1, 0}, 20, buffer))
    distances.push_back(hit.distance);
  EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(0.03f), {0.f, 3.f, 7.5f}));
  // There are three hits but room for two: the buffer's size limits the result and is not overrun.
  EXPECT_EQ(Physics::CircleCast({}, 0.5f, {1, 0}, 20, std::span(buffer).first(2)).size(), 2u);

  wall.SetPosition({6, 0, 0});
  const auto fromHome = Physics::Raycast(*home.GetComponent<Collider2D>(), {1, 0}, 20);
  EXPECT_NEAR(fromHome->point.x, 6, 1e-3)
      << "skips itself and the trigger, and sees the move before any step";
  EXPECT_EQ(fromHome->normal, Vec2(-1, 0));
}

// Flat, tiny or empty shapes give the solver nothing to work with. The bodies must still step,
// with next to no mass: the triangle at 900 has an area of only 0.02 * 0.02 / 2 = 0.0002.
TEST_F(PhysicsTest, DegenerateShapesAreLeftOutRatherThanAborting) {
  for (const char* fields : {"PolygonCollider2D: {paths: [[[0, 0], [1, 0], [2, 0]]]}",
                             "PolygonCollider2D: {paths: [[[0, 0], [0.001, 0], [0, 0.001]], []]}",
                             "PolygonCollider2D: {paths: [[[0, 0], [9, 0], [9, 0.0000001], [9, 0]]]}",
                             "PolygonCollider2D: {paths: [[[900, 900], [900.02, 900], [900, 900.02]]]}",
                             "scale: [1, 0], BoxCollider2D: {}", "scale: 0, CapsuleCollider2D: {}",
                             "EdgeCollider2D: {points: [[1, 1], [1, 1]]}"}) {
    const Rigidbody2D& body = BodyOf(std::string("{Rigidbody2D: {autoMass: true}, ") + fields + "}");
    Step(3);
    EXPECT_LT(body.Mass(), 1e-3) << fields;
  }
}

// The shell covers 5 units in about 0.07 seconds. Shell and plank together are 0.3 thick, so a
// step that carries the shell further than that can take it from one side to the other without an
// overlap.
TEST_F(PhysicsTest, OnlyAContinuousBodyIsSureToHitAThinMovingOne) {
  for (const bool continuous : {true, false}) {
    Rigidbody2D& plank =
        BodyOf("{at: [5, 0], Rigidbody2D: {gravityScale: 0}, BoxCollider2D: {size: [0.1, 4]}}");
    Rigidbody2D& shell = BodyOf(
        fmt::format("{{Rigidbody2D: {{continuous: {}}}, CircleCollider2D: {{radius: 0.1}}}}", continuous));
    const Probe& probe = Watch(shell);
    shell.SetVelocity({70, 0});
    RunFor(0.3);
    EXPECT_EQ(!probe.collisions.empty(), continuous);
    DestroyNow(plank.Object()), DestroyNow(shell.Object());
  }
}

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhatCollidesEvenAfterAChange) {
  Floor().SetLayer(Layers::Index("Player"));
  const Rigidbody2D& ball = BodyOf("{at: [0, 0.5], Rigidbody2D: {}, CircleCollider2D: {}}");
  RunFor(1);
  EXPECT_NEAR(ball.Position().y, 0.5, 0.02);
  // The ball is at rest on the floor by now, so the change has to end a contact that already
  // exists, not just prevent new ones.
  ball.Object().SetLayer(Layers::Index("Projectile"));
  RunFor(1);
  EXPECT_LT(ball.Position().y, -3);
}

TEST_F(PhysicsTest, MovedObjectsCarryTheirBodiesAndMovedBodiesTheirRiders) {
  Rigidbody2D& lift = BodyOf(R"(
    Rigidbody2D: {type: Kinematic}
    BoxCollider2D: {size: [4, 1]}
    children:
      - {name: Fixture, at: [0, -3], Rigidbody2D: {type: Kinematic}, BoxCollider2D: {}}
      - {name: Floater, at: [0, 9], Rigidbody2D: {gravityScale: 0}, BoxCollider2D: {}})");
  const Rigidbody2D& rider = BodyOf("{at: [0, 1], Rigidbody2D: {}, BoxCollider2D: {}}");
  // With frames as long as physics steps, each MovePosition below is followed by one step of its
  // own.
  frameSeconds = Time::FixedStep();
  RunFor(1);
  // A hundred moves of 0.02 bring the lift to x = 2, slowly enough for friction to take the rider
  // along.
  for (int i = 1; i <= 100; ++i) lift.MovePosition({i * 0.02f, 0}), Step();
  RunFor(0.5);
  EXPECT_NEAR(lift.Position().x, 2, 1e-3);
  EXPECT_NEAR(rider.Position().x, 2, 0.1);
  // The kinematic child has followed its parent to (2, -3), and its collider with it.
  EXPECT_EQ(Physics::OverlapCircle({2, -3}, 0.1f).size(), 1u);
  EXPECT_NEAR(Find("Floater").Position().x, 0, 1e-3)
      << "physics moving its parent does not move a dynamic body";

  // Setting the object's position, unlike moving its body, shifts dynamic children too: the lift
  // goes from 2 to 12, so Floater goes from 0 to 10.
  lift.Object().SetPosition({12, 0, 0});
  RunFor(1);
  EXPECT_NEAR(Find("Floater").Position().x, 10, 1e-3);
  EXPECT_LT(rider.Position().y, -1) << "a sleeping body wakes when its support is taken away";
}

TEST_F(PhysicsTest, FrozenMotionsStayFrozenUnderABlow) {
  // The vectors list what stays free, as x, y and rotation, with 1 for free.
  const std::pair<std::string, Vec3> cases[] = {
      {"X", {0, 1, 1}}, {"[Y, Rotation]", {1, 0, 0}}, {"Position", {0, 0, 1}}, {"All", {}}};
  for (const auto& [freeze, free] : cases) {
    Rigidbody2D& body = BodyOf("{Rigidbody2D: {freeze: " + freeze + "}, BoxCollider2D: {}}");
    // The hammer strikes 0.4 below the body's centre, so one blow both pushes it sideways and
    // turns it, while gravity sees to y.
    Rigidbody2D& hammer =
        BodyOf("{at: [-1.2, -0.4], Rigidbody2D: {mass: 3, gravityScale: 0}, CircleCollider2D: {}}");
    hammer.SetVelocity({6, 0});
    body.AddAngularImpulse(0.3f);
    RunFor(0.3);
    // The third part is the height of the body's right-hand direction, which is 0 until the body
    // turns.
    const Vec3 motion(body.Position(), body.Object().Right().y);
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_EQ(std::abs(motion[axis]) > 0.02f, free[axis] == 1) << freeze << ", axis " << axis;
    DestroyNow(body.Object()), DestroyNow(hammer.Object());
  }
}

// Arm's anchor puts its hinge at the origin, and with no connected body it hangs from the world
// until the limit stops it at -30 degrees. Weight falls freely on its slack joint until it is 3
// below Hook.
TEST_F(PhysicsTest, JointsHoldUntilTheyOrTheirOtherBodyAreGone) {
  Load(R"(
    children:
      - {name: Arm, at: [1, 0], Rigidbody2D: {}, BoxCollider2D: {size: [2, 0.2]}, HingeJoint2D: {anchor: [-1, 0], limits: [-30, 0]}}
      - {name: Hook, at: [9, 0], Rigidbody2D: {type: Kinematic}}
      - name: Weight
        at: [9, -1]
        Rigidbody2D:
        CircleCollider2D:
        DistanceJoint2D: {connectedBody: Hook, connectedAnchor: [0, 0], distance: 3, slack: true})");
  RunFor(2);
  EXPECT_NEAR(AngleOf(Find("Arm").Right()), -30, 2.5);
  EXPECT_NEAR(Find("Weight").Position().y, -3, 0.03);

  // One joint is switched off and the other loses the body it is tied to. Both must let go, and a
  // second of free fall is about 4.9.
  Find<Joint2D>("Arm").SetEnabled(false);
  Destroy(Find("Hook"));
  RunFor(1);
  EXPECT_LT(Find("Arm").Position().y, -4);
  EXPECT_LT(Find("Weight").Position().y, -7);
}

// At 14.4 units a second and 144 frames a second, the picture must advance 0.1 in every frame,
// whether or not a physics step fell into it.
TEST_F(PhysicsTest, DrawnMotionIsEvenThoughStepsAndFramesDiffer) {
  frameSeconds = 1.0 / 144;
  Rigidbody2D& body = BodyOf("{Rigidbody2D: {gravityScale: 0}, children: [{name: Picture}]}");
  body.SetVelocity({14.4f, 0});
  // The first frames are left out of the measurement, so that it begins once the drawn motion is
  // under way.
  Step(10);
  for (int i = 0; i < 20; ++i) {
    const float before = Find("Picture").DrawMatrix()[3].x;
    Step();
    EXPECT_NEAR(Find("Picture").DrawMatrix()[3].x - before, 0.1, 1e-3);
  }
}

} // namespace
} // namespace Engine
