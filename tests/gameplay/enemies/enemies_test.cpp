/*
 * Builds small stages on a shared field, acts on them by shots, direct damage or cuts in the
 * ground, and checks how enemies react over time. An AwaitDeath expected to fail still uses up its
 * seconds, so a false one followed by a true one brackets when a death comes. Effects need frames
 * to show, so the driver runs between an act and its check.
 */
#include "../stage_test.h"
#include "engine/physics/physics.h"
#include "gameplay/enemies/base_boss.h"
#include "gameplay/enemies/enemy_animation.h"
#include "gameplay/enemies/target_missile.h"

namespace Ferrowin {
namespace {

using EnemyTest = StageTest;

TEST_F(EnemyTest, EverybodyStandsStillUntilSomethingHitsThem) {
  StartOnField(
      R"({from: enemy/guard, at: [0, 0]}, {from: enemy/carrier, at: [2, 0]}, {from: barrel, at: [4, 0]},
                  {from: crate, at: [6, 0]}, {from: enemy/guard, name: Climber, at: [6, 1]},
                  {from: enemy/guard, name: Dropped, at: [8, 1]})");
  // Two seconds let the guards placed at height 1 come to rest before the poses are hashed.
  driver.RunFor(2);
  const uint64_t poses = Physics::PoseHash();
  driver.RunFor(10);
  EXPECT_EQ(Physics::PoseHash(), poses);
  // Four enemies are listed above; the fifth is the Lookout that the field brings.
  EXPECT_EQ(Stage().EnemiesAlive(), 5);
  // The hash can't show a slide during the first two seconds, but this does.
  EXPECT_NEAR(Find("Guard").Position().x, 0, 0.01);
}

TEST_F(EnemyTest, WhoeverFallsOffTheStageDies) {
  StartOnField(
      "{from: terrain/grass, outline: [[11, 0], [13, 0], [13, -1], [11, -1]]}, {from: enemy/guard, at: [12, "
      "0]}");
  // The island's farthest corner is 1.41 from the centre, so radius 2 leaves nothing to stand on.
  Slicer::CutCircle({12, 0}, 2);
  EXPECT_FALSE(AwaitDeath("Guard", 1.5));
  EXPECT_TRUE(AwaitDeath("Guard", 1.5));
}

TEST_F(EnemyTest, AGuardTakesFrightIsThrownByTheBlastAndDropsItsGunWhileAnotherCelebrates) {
  using enum EnemyAnimation::EnemyState;
  StartOnField("{from: enemy/guard, at: [4, 0]}");
  const EnemyAnimation& guard = Find<EnemyAnimation>("Guard");
  Shoot(42);
  EXPECT_TRUE(RunUntil([&] { return guard.State() == Fear; }));
  driver.RunFor(0.2);
  Picture("enemy_afraid");
  EXPECT_TRUE(RunUntil([&] { return guard.State() == Idle; }, 1.1));

  Shoot(9);
  ASSERT_TRUE(AwaitDeath("Guard"));
  driver.RunFor(0.15);
  Picture("blast");
  driver.RunFor(0.45);
  Picture("enemy_thrown");
  // The guard stood at 4, so its torso has flown over 1.5 away from the hero.
  EXPECT_GT(Find("Guard/Figure/torso").Position().x, 5.5);
  EXPECT_TRUE(Scenes::FindObject("Guard/Thrown gun"));

  Stage().hero->Damage();
  driver.RunFor(0.6);
  Picture("enemy_celebrating");
  EXPECT_EQ(guard.State(), Fail);
  EXPECT_EQ(Find<EnemyAnimation>("Lookout").State(), Win);
}

TEST_F(EnemyTest, ADroppedGrenadeKills) {
  StartOnField("{from: enemy/carrier, at: [3, 0]}, {from: enemy/guard, at: [5, 0]}");
  Picture("enemy_carrier");
  Find<Character>("Carrier").Damage();
  EXPECT_FALSE(AwaitDeath("Guard", 0.7));
  Picture("enemy_grenade");
  EXPECT_TRUE(AwaitDeath("Guard", 1));
}

TEST_F(EnemyTest, TheBossAimsAtAnIdleHeroAndKillsIt) {
  StartOnField("{from: enemy/boss, at: [6, 0]}");
  ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Missile"); }, 15));
  const Vec2 barrel = Find("Launcher").Right();
  // The level-range formula for speed 16 over the 12 units from boss to hero gives asin(0.46) / 2,
  // or 13.7 degrees; facing left, the barrel points at 166.3.
  EXPECT_NEAR(AngleOf(barrel), 180 - Degrees(std::asin(9.81f * 12 / (16 * 16))) / 2, 1.5);
  driver.RunFor(1.5);
  Picture("boss_missile");
  EXPECT_TRUE(AwaitDeath("Hero", 3));
}

TEST_F(EnemyTest, ADeadBossFiresNoMoreAndItsMissileOutlivesItsTarget) {
  StartOnField("{from: enemy/boss, at: [6, 0]}");
  ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Missile"); }, 15));
  SceneObject& decoy = SceneTest::Load("{at: [-1, 0]}");
  Find<TargetMissile>("Missile").GoTo(decoy, 3);
  // The missile must still reach the place of a target that no longer exists.
  Destroy(decoy);
  Find<Character>("Boss").Damage();
  ASSERT_TRUE(RunUntil([&] { return !blasts.empty(); }));
  Picture("boss_killed");
  EXPECT_NEAR(blasts[0].x, -1, 0.3);
  // Without this step the missile that has just burst could still be found.
  driver.Step();
  EXPECT_FALSE(RunUntil([] { return Scenes::FindObject("Missile"); }, 30));
}

} // namespace
} // namespace Ferrowin
