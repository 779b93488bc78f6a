/*
 * Checks the way from a pointer drag to a shell: when a release fires, which way the shot goes,
 * whether the drawn path foretells the landing, and how the weapon is chosen, faced and lost. Most
 * tests start a stage and act through the driver, while the last calls the ballistics solver
 * directly. Pointer positions are measured from the hero's point on screen, so the camera must be
 * at rest where exact distances count.
 */
#include <fmt/core.h>

#include <algorithm>

#include "../stage_test.h"
#include "core/events/event_manager.h"
#include "drive/script.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/player/ballistics.h"
#include "gameplay/player/dot_line_renderer.h"
#include "gameplay/player/player.h"

namespace Ferrowin {
namespace {

class AimingTest : public StageTest {
 protected:
  /// Both are in pixels from the hero.
  void Drag(Vec2 from, Vec2 to, int frames = 15) {
    // Holds at `from` for the first half of the frames and at `to` for the rest: 15 frames make 7
    // and 8. With one frame the half is 0, so it goes straight to `to`. The hero's point is read
    // anew each time, in case the view moves.
    driver.Press(Weapon().HeroPoint() + from);
    for (int i = 0; i < frames; ++i) driver.MoveTo(Weapon().HeroPoint() + (i < frames / 2 ? from : to));
    driver.Release(Weapon().HeroPoint() + to);
    driver.RunFor(0.2);
  }

  Entity listener;
};

TEST_F(AimingTest, OnlyAHeldPressReleasedAwayFromTheHeroFires) {
  StartOnField("");
  driver.RunFor(2); // for the camera to come to rest
  int cancelled = 0;
  Bus().Connect(FerrowinEvents::ON_SHOT_CANCELLED, &listener, [&] { ++cancelled; });

  // A press this short neither fires nor counts as cancelled; the single cancel below belongs to
  // the next drag.
  Drag({150, 50}, {150, 50}, 1);
  // Released at 74 pixels this cancels, while the same drag to 76 further down fires, so the limit
  // lies between them.
  Drag({150, 50}, DirectionOf(30) * 74.f);
  EXPECT_EQ(Stage().ammo, 3);
  EXPECT_EQ(cancelled, 1);

  Stage().PauseGame();
  Drag({150, 50}, {150, 50});
  Stage().ResumeGame();
  EXPECT_EQ(shells, 0u);

  Drag({150, 50}, DirectionOf(30) * 76.f);
  EXPECT_EQ(Stage().ammo, 2);
  EXPECT_EQ(shells, 1u);
}

TEST_F(AimingTest, AnAimBegunBehindTheHeroIsPulledBack) {
  using enum OnLevelShotFired::AimingMethod;
  struct Case {
    float heroX;
    Vec2 drag;
    OnLevelShotFired::AimingMethod method;
    float shellSide;
  };
  OnLevelShotFired fired;
  Drive::AwaitStartUp(driver);
  Bus().Connect<OnLevelShotFired>(&listener, [&](const OnLevelShotFired& shot) { fired = shot; });
  // The enemy stands opposite the hero and sets which side is the front. A drag to the other side
  // sends the shell against the drag: (-70, -70) with the enemy on the right fires up and to the
  // right.
  for (const Case& test : {Case{-4, {70, 70}, Front, 1}, Case{-4, {-70, -70}, Back, 1},
                           Case{4, {-70, 70}, Front, -1}, Case{4, {70, -70}, Back, -1}}) {
    Start(fmt::format(R"({{from: terrain/grass, outline: [[-9, 0], [9, 0], [9, -9], [-9, -9]]}},
                         {{from: hero, at: [{}, 0]}}, {{from: enemy/guard, at: [{}, 0]}})",
                      test.heroX, -test.heroX));
    Drag(test.drag, test.drag);
    const Vec2 velocity = NewestShell()->GetComponent<Rigidbody2D>()->Velocity();
    EXPECT_EQ(fired.AimingMethodUsed, test.method);
    // Speed 13 at 45 degrees gives 9.19 sideways, which gravity leaves alone. Upwards, the 0.2
    // seconds that Drag runs on take off at most about 2, so that part is still positive.
    EXPECT_NEAR(velocity.x, test.shellSide * 13 / std::sqrt(2.f), 0.2);
    EXPECT_GT(velocity.y, 0);
  }
}

TEST_F(AimingTest, TheShellLandsWhereThePathEnds) {
  for (const float angle : {-8, 0, 10, 20, 30, 40, 50, 60, 70, 78, 105, 120, 135, 150, 170}) {
    // The guard stands at -6, under ground that reaches down to -3, so shells land on the grass
    // without meeting it.
    Start(R"({from: terrain/grass, outline: [[-30, 0], [30, 0], [30, -3], [-30, -3]]},
             {from: hero, at: [-1, 0]}, {from: terrain/rock, outline: [[-2, -6], [0, -6], [0, -7], [-2, -7]]},
             {from: enemy/guard, at: [-1, -6]})");
    driver.RunFor(1);
    Shoot(angle);
    const Vec2 predicted = Weapon().Path().back();
    ASSERT_TRUE(AwaitShells());
    EXPECT_LT(glm::distance(blasts.at(0), predicted), 0.5)
        << angle << " degrees: " << blasts[0].x << " for " << predicted.x;
  }
}

TEST_F(AimingTest, TheDotsShowWhileAimingAndAccuracyLengthensThem) {
  StartOnField("{from: enemy/guard, at: [5, 0]}");
  const auto dots = [] {
    // Counts active dots only, since hidden ones may stay among the roots.
    return std::ranges::count(Scenes::Roots(), true,
                              [](auto* root) { return root->name == "aim_dot" && root->IsActive(); });
  };
  Drive::Aim(driver, 50);
  Picture("aiming");
  const auto shown = dots();
  EXPECT_GT(shown, 5);
  Weapon().GetComponent<DotLineRenderer>()->MaxDots += 24;
  driver.Step();
  driver.Step();
  EXPECT_GT(dots(), shown + 3);

  Stage().hero->GetComponent<Rigidbody2D>()->SetVelocity({0, 3});
  driver.Step();
  EXPECT_EQ(dots(), 0) << "a hero in motion can't aim";
  EXPECT_FALSE(Stage().arcMax);
}

TEST_F(AimingTest, ASavedWeaponThatTheRigLacksArmsTheBazooka) {
  StartOnField("", "catapult");
  EXPECT_EQ(Weapon().WeaponID(), "bazooka");
}

TEST_F(AimingTest, TheHerosOwnBlastKillsItAndItLosesItsGun) {
  StartOnField("");
  Shoot(-25);
  ASSERT_TRUE(AwaitDeath("Hero"));
  driver.RunFor(0.35);
  Picture("hero_killed");
  EXPECT_TRUE(Scenes::FindObject("Hero/Thrown gun"));
  // The hero starts at x -6 on this field, so the torso must have been thrown from where it stood.
  EXPECT_GT(glm::distance(Find("Hero/Figure/torso").Position2D(), Vec2(-6, 0.55f)), 0.5);
}

TEST_F(AimingTest, AHeroKilledBeforeHisFirstAimLosesHisGunAllTheSame) {
  StartOnField("");
  Stage().hero->Damage();
  driver.RunFor(0.35);
  EXPECT_TRUE(Scenes::FindObject("Hero/Thrown gun"));
  EXPECT_FALSE(Weapon().IsEnabled());
}

TEST_F(AimingTest, ALaterStageIsFacedFromItsOwnEnemies) {
  constexpr const char* kGround = "{from: terrain/grass, outline: [[-9, 0], [9, 0], [9, -9], [-9, -9]]},";
  SceneTest::Define("trial_second", fmt::format("{{from: stage, children: [{} {{from: hero, at: [6, 0]}}, "
                                                "{{from: enemy/guard, at: [-5, 0]}}]}}",
                                                kGround));
  Start(std::string(kGround) + "{from: hero, at: [-6, 0]}, {from: enemy/guard, name: First, at: [5, 0]}");
  // The stage has to be added before First dies, or clearing the only stage would end the mission.
  LevelManager::instance()->CurrentEpisode->MissionConfigs.at(0).stageTemplates.emplace_back("trial_second");
  Find<Character>("First").Damage();
  Drive::RunScript(driver, "until screen stageclear\nbegin\nexpect stage 1");
  // The sides are swapped from the first stage, so a facing kept from there would fail. The dot
  // product is taken without its sign because a quaternion and its negative are the same rotation.
  const Quat pointingLeft = Euler(0, 90, 0);
  EXPECT_NEAR(std::abs(glm::dot(Weapon().Object().LocalRotation(), pointingLeft)), 1, 1e-4)
      << "the enemy is to the hero's left";
}

TEST(Ballistics, TheSolvedElevationReachesItsTarget) {
  for (const Vec3& target : {Vec3(10, 0, 0), Vec3(-6, 4, 0), Vec3(12, -5, 0)}) {
    float angle = 0;
    ASSERT_TRUE(Ballistics::CalculateTrajectory({}, target, 13, angle));
    // The solver returns the elevation negated: for (10, 0) it is about -17.7, which is 17.7
    // degrees upwards.
    const Vec2 velocity = DirectionOf(-angle) * 13.f;
    // The elevation doesn't tell left from right, so the distance is used without its sign.
    const float time = std::abs(target.x) / velocity.x;
    EXPECT_NEAR(velocity.y * time - 9.81f * time * time / 2, target.y, 1e-3);
    // Of the two arcs that can reach a target, this asks for the lower.
    EXPECT_LT(-angle, 50);
  }
  float angle = 0;
  // Speed 13 carries at most 13 * 13 / 9.81, about 17.2, on the level, so 30 is out of reach and
  // the angle is left at 45 degrees upwards, the elevation of the longest level throw.
  EXPECT_FALSE(Ballistics::CalculateTrajectory({}, {30, 0, 0}, 13, angle));
  EXPECT_EQ(angle, -45);
}

} // namespace
} // namespace Ferrowin
