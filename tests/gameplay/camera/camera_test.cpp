/*
 * Runs whole stages at several screen shapes and checks where the camera ends up: what is in view,
 * how far back it stands, and which controls cover the stage. Each screen change or new stage is
 * followed by a run of some seconds, because the camera needs time to settle before it is
 * measured. Distances are negative, as the camera looks along positive z.
 */
#include "../stage_test.h"
#include "drive/framing.h"
#include "engine/render/graphics.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/clear_of_stage.h"
#include "gameplay/levels/level_manager.h"

namespace Ferrowin {
namespace {

using CameraTest = StageTest;

// Tests 0.8 to the left and right of every focus point, so a figure cut off at its edge fails even
// if its middle shows.
void ExpectAllInView(FWGame& stage) {
  for (const Vec3& point : stage.FocusPoints()) {
    for (const float side : {-0.8f, 0.8f}) {
      EXPECT_TRUE(Rect({}, Camera::Main()->PixelSize())
                      .Contains(Camera::Main()->WorldToScreenPoint(point + Vec3(side, 0, 0))))
          << stage.Object().name << " at x = " << point.x;
    }
  }
}

TEST_F(CameraTest, TheWidestStageIsInViewAndAnEndedCameraStaysPut) {
  Start(
      R"({from: terrain/grass, outline: [[-9, 0], [9, 0], [9, -2], [-9, -2]]}, {from: hero, at: [-8, 0]}, {from: enemy/guard, at: [8, 0]})");
  // A screen narrower than 3:5 is pulled back until it sees as much across as one of that shape.
  const float upright = -2 - std::pow(14, 1.1f) / std::tan(Radians(25));
  const std::pair<Vec2i, float> depths[] = {{{480, 640}, upright},
                                            {{576, 1024}, upright * (3.f / 5) / (9.f / 16)},
                                            {{720, 1600}, upright * (3.f / 5) / (9.f / 16)}};
  // The first screen, 3:4, is wider than 3:5 and needs no correction. At 9:16 the factor is 0.6 /
  // 0.5625, about 1.07, and the narrower 9:20 gets no more than that.
  for (const auto& [size, depth] : depths) {
    Graphics::SetScreenSize(size);
    driver.RunFor(2);
    ExpectAllInView(Stage());
    EXPECT_NEAR(Camera::Main()->Object().Position().z, depth, 0.01) << size.x << " x " << size.y;
  }
  const Vec3 position = Camera::Main()->Object().Position();
  EXPECT_LT(position.x, -1);

  Stage().cameraController->End();
  // Would draw a camera that still followed far to the left; the exact comparison below allows no
  // drift.
  Stage().hero->focuspoint.x = -20;
  driver.RunFor(1);
  EXPECT_EQ(Camera::Main()->Object().Position(), position);
}

TEST_F(CameraTest, StandsNoFartherThanSixtyUnitsAndLooksStraightAheadFromTheHerosSide) {
  Start(
      R"({from: terrain/grass, outline: [[-13, 0], [13, 0], [13, -2], [-13, -2]]}, {from: hero, at: [-12, 0]}, {from: enemy/guard, at: [12, 0]})");
  // Pulled back as far as it goes on a tall screen, and only a little on a wide one.
  const Vec2i shapes[] = {{480, 1120}, {576, 1024}, {1366, 768}};
  for (const Vec2i& size : shapes) {
    Graphics::SetScreenSize(size);
    driver.RunFor(3);
    const SceneObject& camera = Camera::Main()->Object();
    // The rig is the reference, so depth and side shift are measured apart from wherever the rig
    // itself has gone.
    const Vec3 rig = Stage().cameraController->Object().Position();
    const float depth = camera.Position().z - rig.z;
    EXPECT_GE(depth, -60.01f) << size.x << " x " << size.y;
    EXPECT_LE(depth, -25) << size.x << " x " << size.y;
    // From 1 unit toward the hero at a depth of 20 to 2.5 units at 60.
    const float side = 1 + 1.5f * std::clamp((-depth - 20) / 40, 0.f, 1.f);
    // At a depth of 40, halfway along the range, the shift is 1 + 1.5 * 0.5 = 1.75.
    EXPECT_NEAR(camera.Position().x - rig.x, -side, 0.05f) << size.x << " x " << size.y;
    EXPECT_NEAR(glm::dot(camera.Forward(), Vec3(0, 0, 1)), 1, 1e-5f)
        << "turned at " << size.x << " x " << size.y;
  }
}

TEST_F(CameraTest, KeepsTheControlsClearOfTheStageWhetherOrNotTheWeaponButtonShows) {
  Graphics::SetScreenSize({576, 1024});
  // Framed by its characters alone, the pillar below the hero would stand under the weapon button.
  Drive::Play(driver, 1, 0, 0);
  Drive::Begin(driver);
  driver.RunFor(2);
  EXPECT_EQ(Drive::Covered(), 0);
  EXPECT_EQ(Drive::Offscreen(), 0);

  const Vec3 position = Camera::Main()->Object().Position();
  const auto controls = ClearOfStage::All();
  // Found by object name among all controls, hidden ones included. The result must be checked
  // against the end before it is used.
  const auto button =
      std::ranges::find(controls, "SwitchWeapon", [](auto* control) { return control->Object().name; });
  ASSERT_NE(button, controls.end());
  ASSERT_FALSE((*button)->Object().IsActive()) << "one weapon is owned";
  (*button)->Object().SetActive(true);
  driver.RunFor(1);
  // Showing the button must not move the camera at all, so its place has to be kept free while it
  // is hidden.
  EXPECT_EQ(Camera::Main()->Object().Position(), position);
  EXPECT_EQ(Drive::Covered(), 0);
}

TEST_F(CameraTest, ALaterStageIsFramedInFullAfterTheZoomThatClearedTheOneBefore) {
  Drive::Play(driver, 0, 2, 0);
  Drive::Begin(driver);
  for (const Ref<Character>& enemy : Stage().enemies) enemy->Damage();
  // A framed camera stands at negative z, so passing 0 means that the closing zoom has gone
  // through the plane of the stage.
  ASSERT_TRUE(RunUntil([] { return Camera::Main()->Object().Position().z > 0; }));
  const Ref<FWGame> first = FWGame::current();
  Drive::Begin(driver);
  ASSERT_NE(FWGame::current(), first);
  driver.RunFor(2);
  ExpectAllInView(Stage());
}

TEST_F(CameraTest, TheRigPhotographsAnIcon) {
  StartOnField("");
  std::shared_ptr<Sprite> icon;
  Stage().cameraController->GenerateIcon({}, [&](std::shared_ptr<Sprite> sprite) { icon = sprite; });
  // The icon arrives through a callback in a later frame, so the test runs on until the pointer is
  // filled.
  ASSERT_TRUE(RunUntil([&] { return icon != nullptr; }, 0.1));
  EXPECT_EQ(icon->Size(), Vec2(256));
}

} // namespace
} // namespace Ferrowin
