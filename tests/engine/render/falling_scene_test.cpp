/*
 * Puts content, physics, slicing and drawing together in one scene: crates and a jointed figure
 * fall on a piece of ground, from which a ledge is then cut. The fixture first photographs the
 * drawn terrain and uses the picture as the sprite of the ground that can be sliced. One test lets
 * things land, cuts and checks positions and pixels; the other plays the scene twice and compares
 * the hashes of the final poses.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/slicing/slicer.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

// The outline of the grass is also the path of Ground's collider, so picture and collision shape
// agree. The layers keep the cameras apart: Photographer sees just the grass, and Eye sees the
// rest.
constexpr const char* kScene = R"(
children:
  - {name: Eye, at: [0, 1, -26], Camera: {fieldOfView: 50, backgroundColor: "#8fd3ff", cullingMask: [Default]}}
  - name: Photographer
    at: [0, -4, -5]
    Camera: {orthographic: true, orthographicSize: 8, targetSize: [640, 640], cullingMask: [SpriteShape]}
  - from: figures/terrain/grass
    layer: SpriteShape
    outline: &ground [[-8, 0], [0, 0], [1, 2], [6, 2], [6, 0.5], [3, 0], [2, -5], [8, -6], [8, -12], [-8, -12]]
  - name: Ground
    at: [0, 0, -1]
    SpriteRenderer:
    Rigidbody2D: {type: Kinematic}
    PolygonCollider2D: {paths: [*ground]}
    Slicer: {materialDepth: 2}
  - {from: figures/elements/crate, at: [-5, 2], rotation: 20, Rigidbody2D: {}, BoxCollider2D: {}}
  - {from: figures/elements/crate, at: [-5.3, 4], Rigidbody2D: {}, BoxCollider2D: {}}
  - {name: Rider, from: figures/elements/crate, at: [5, 4], Rigidbody2D: {}, BoxCollider2D: {}}
  - at: [-2, 3]
    rotation: 30
    children:
      - {name: Torso, from: figures/guard/torso, Rigidbody2D: {}, BoxCollider2D: {size: [0.8, 0.6], offset: [0, 0.3]}}
      - from: figures/guard/head
        at: [0, 0.53]
        Rigidbody2D:
        CircleCollider2D: {radius: 0.45, offset: [0, 0.44]}
        HingeJoint2D: {connectedBody: Torso, limits: [-30, 30]}
      - {from: limb, part: arm, at: [-0.4, 0.45]}
      - {from: limb, part: arm, at: [0.4, 0.45]}
      - {from: limb, part: leg, at: [-0.18, 0]}
      - {from: limb, part: leg, at: [0.18, 0]}
)";

// A part to be built into other objects. The parameter picks the figure and is "arm" unless the
// user of the part names another, and the hinge ties the limb to Torso.
constexpr const char* kLimb = R"(
partial: true
params: {part: arm}
from: figures/guard/${part}
Rigidbody2D: {mass: 0.3}
CapsuleCollider2D: {size: [0.25, 0.55], offset: [0, -0.28]}
HingeJoint2D: {connectedBody: Torso}
)";

/// The whole engine at once: content, physics, slicing and drawing.
class FallingScene : public DrawingTest {
 protected:
  FallingScene() {
    // The scene refers to the limb by name, so it has to be defined before loading. The Step after
    // loading is what fills Photographer's target.
    Define("limb", kLimb);
    Load(kScene);
    Step();
    const auto picture = std::make_shared<Texture>(Find<Camera>("Photographer").targetTexture->ReadPixels());
    // Photographer shows 16 units on 640 pixels, hence 40 to the unit. Its view reaches from y =
    // -12 to 4, so the origin lies at 12 / 16 = 0.75 of the height, and the sprite covers the
    // terrain exactly.
    Find<SpriteRenderer>("Ground").sprite = Sprite::Create(picture, {0.5f, 0.75f}, 40);
    Find("Photographer").SetActive(false);
  }

  /// The sky is the one thing here with more blue than red or green.
  static bool ShowsSky(Vec2 point) {
    const Vec2i onScreen = Find<Camera>("Eye").WorldToScreenPoint({point, -1});
    const Pixel pixel = Graphics::Screenshot().At(onScreen.x, onScreen.y);
    return pixel.b > pixel.r && pixel.b > pixel.g;
  }

  static void CutOffTheLedge() {
    // The handler must be in place before the cut, which reports its pieces through it.
    Find<Slicer>("Ground").afterCut.Add({}, [](const Slice& slice) {
      for (const Ref<SceneObject>& piece : slice.pieces) {
        // The main piece reaches down to -12, while the ledge lies wholly above -1. Made dynamic,
        // the ledge falls and the rest stays where it is.
        const bool isLedge = piece->GetComponent<Renderer>()->WorldBounds().min.y > -1;
        if (isLedge) piece->GetComponent<Rigidbody2D>()->SetType(BodyType::Dynamic);
      }
    });
    Slicer::CutCircle({2, 0.8f}, 1.8f);
  }
};

TEST_F(FallingScene, BodiesLandAndTheCutOffLedgeFalls) {
  RunFor(2);
  SavePicture("falling_before");
  EXPECT_NEAR(Find("Rider").Position().y, 2.5f, 0.05f);
  EXPECT_NEAR(Find("Torso").Position().y, 0.4f, 0.3f);
  EXPECT_FALSE(ShowsSky({2, 0.8f}));
  EXPECT_FALSE(ShowsSky({5, 1.2f}));

  CutOffTheLedge();
  RunFor(0.8);
  SavePicture("falling_after");
  EXPECT_TRUE(ShowsSky({2, 0.8f}));
  EXPECT_TRUE(ShowsSky({5, 1.2f}));
  // In 0.8 seconds the ledge falls about 3.1, so its part at x = 5, once from 0.3 to 2, now
  // surrounds -1.9.
  EXPECT_FALSE(ShowsSky({5, -1.9f})) << "the ledge, on its way down";
  EXPECT_FALSE(ShowsSky({-4, -3}));
}

/// Nothing of the first run is left to sway the second.
TEST(FallingSceneRuns, TwoInOneProcessGiveOneHash) {
  // Overriding TestBody makes the fixture a type that can be created by hand. Google Test then
  // runs no SetUp or TearDown for it, so the constructors have to do all the preparation.
  struct Played : FallingScene {
    void TestBody() override {
      RunFor(1);
      CutOffTheLedge();
      RunFor(2);
    }
  };
  const auto hashOfRun = [] {
    Played scene;
    scene.TestBody();
    // The hash is taken while the scene still exists; the scene is destroyed on return, before the
    // next run begins.
    return Physics::PoseHash();
  };
  const auto first = hashOfRun();
  EXPECT_EQ(hashOfRun(), first);
}

} // namespace
} // namespace Engine
