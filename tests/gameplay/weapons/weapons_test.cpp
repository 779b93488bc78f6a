/*
 * Fires the weapons on small written stages and judges them by what is left: shells counted,
 * places of blasts, ground cut and characters alive. One parameterized test puts each weapon
 * through the same duel, and the others single out one behaviour each. A test starts its stage,
 * shoots, waits until no shell is active and only then reads the blasts, since a shell in flight
 * has not yet left its mark.
 */
#include "../stage_test.h"

namespace Ferrowin {
namespace {

struct Trial {
  const char* weapon;
  float angle;
  std::pair<size_t, size_t> shells; // the fewest and the most, each of which ends in a blast
  // In seconds after the first shell has left, because Shoot returns at that moment.
  double pictureAt;
};

class EveryWeapon : public StageTest, public testing::WithParamInterface<Trial> {};

TEST_P(EveryWeapon, KillsWithItsOwnNumberOfShellsAndLeavesNoneBehind) {
  const Trial& trial = GetParam();
  StartOnField("{from: enemy/guard, at: [5, 0]}", trial.weapon);
  Shoot(trial.angle);
  driver.RunFor(trial.pictureAt);
  Picture(std::string("weapon_") + trial.weapon);

  EXPECT_TRUE(AwaitShells());
  EXPECT_FALSE(Find<Character>("Guard").Alive());
  EXPECT_TRUE(Stage().hero->Alive());
  // Ammo counts shots, not shells: the shotgun's five shells leave the same 2 as the bazooka's
  // one.
  EXPECT_EQ(Stage().ammo, 2);
  EXPECT_GE(shells, trial.shells.first);
  EXPECT_LE(shells, trial.shells.second);
}

// The last argument names each case after its weapon, so the weapon names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryWeapon,
                         testing::Values(Trial{"bazooka", 16, {1, 1}, 0.5}, Trial{"grenade", 12, {1, 1}, 1},
                                         Trial{"shotgun", 8, {5, 5}, 0.45}, Trial{"burst", 16, {3, 3}, 0.6},
                                         Trial{"banana", 62, {6, 6}, 1.6}, Trial{"sticky", 8, {1, 1}, 1.35},
                                         Trial{"fragmentation", 14, {6, 9}, 1.15},
                                         Trial{"drill", 17, {1, 1}, 1.4}, Trial{"napalm", 68, {30, 46}, 2.9},
                                         Trial{"laser", 0, {1, 1}, 0.15}),
                         [](const auto& info) { return info.param.weapon; });

using WeaponTest = StageTest;

TEST_F(WeaponTest, ABlastCutsItsHoleAndKillsOnlyWithinItsRange) {
  StartOnField("{from: enemy/guard, name: Near, at: [3.6, 0]}, {from: enemy/guard, name: Far, at: [7, 0]}");
  Shoot(0);
  ASSERT_TRUE(AwaitShells());
  const Vec2 blast = blasts.at(0);
  // Ground gone at 1.9 below the blast and present at 2.1 puts the radius of the hole at about 2.
  EXPECT_FALSE(IsGround(blast - Vec2(0, 1.9f)));
  EXPECT_TRUE(IsGround(blast - Vec2(0, 2.1f)));
  // Near, Far and the lookout: the level shot lands too short to kill anyone.
  EXPECT_EQ(Stage().EnemiesAlive(), 3) << "at " << blast.x;

  Shoot(6);
  ASSERT_TRUE(AwaitShells());
  EXPECT_FALSE(Find<Character>("Near").Alive());
  EXPECT_TRUE(Find<Character>("Far").Alive());
}

TEST_F(WeaponTest, AShellThatMissesTheStageEndsWithoutABlast) {
  StartOnField("");
  // Backwards and upwards from x = -6, so the shell flies out over the end of the field at x = -9.
  Shoot(150);
  EXPECT_TRUE(AwaitShells());
  EXPECT_TRUE(blasts.empty());
}

TEST_F(WeaponTest, NapalmFiredDownwardsSplitsOnlyWhenItHits) {
  // Start instead of StartOnField, which would bring a hero of its own. This one stands 6 above a
  // floor wide enough, from -30 to 60, to catch the scattered parts.
  Start(kLookout + std::string(R"(
      {from: terrain/rock, outline: [[-7, 6], [-5, 6], [-5, 5], [-7, 5]]}, {from: hero, at: [-6, 6]},
      {from: terrain/rock, outline: [[-30, 0], [60, 0], [60, -2], [-30, -2]]})"),
        "napalm");
  Shoot(-15);
  ASSERT_TRUE(AwaitShells());
  EXPECT_LT(blasts.at(0).y, 0.5);
  // The most that the table above allows for napalm, so no part is lost when the split happens at
  // the ground.
  EXPECT_EQ(blasts.size(), 46u);
}

TEST_F(WeaponTest, AGrenadesFuseStartsAtItsFirstContactAndBurnsOnThroughAPortal) {
  StartOnField("{from: portals, entry: [2, 1], exit: [5, 5]}", "grenade");
  Shoot(-3);
  // Read straight after the shot, while the last object seen is still the grenade and not a blast.
  const Ref<SceneObject> grenade = NewestShell();
  ASSERT_TRUE(RunUntil([&] { return grenade->Position().y < 0.25f; }));
  const double touched = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return !blasts.empty(); }));
  // The fuse counts from the contact, not from the shot; the margin of 0.06 is between three and
  // four frames at 60 a second.
  EXPECT_NEAR(Time::Now() - touched, 1.1, 0.06);
  EXPECT_GT(blasts[0].x, 5);
}

TEST_F(WeaponTest, TheLaserCutsAStripAndEveryRopeAlongIt) {
  StartOnField(R"({from: terrain/grass, outline: [[-1, 0.1], [1, 0.1], [1, 9], [-1, 9]]},
                  {from: rope, at: [6, 9.5], length: 4, load: crate})",
               "laser");
  Shoot(30);
  driver.RunFor(0.1);
  // Height of the beam at x = 0: it starts 1.08 up at x = -6 and climbs 6 * tan 30, about 3.46,
  // which makes 4.54. Ground is gone 0.5 below that and stands 1 below it.
  const float middle = 1.08f + 6 * std::tan(Radians(30));
  EXPECT_FALSE(IsGround({0, middle - 0.5f}));
  EXPECT_TRUE(IsGround({0, middle - 1}));
  EXPECT_TRUE(blasts.empty());
  // At x = 6 the beam is about 8 high and crosses the rope, which hangs from 9.5, so the load has
  // to drop to the ground.
  EXPECT_TRUE(RunUntil([] { return Find("Load/Body").Position().y < 0.8f; }, 2));
}

TEST_F(WeaponTest, AStickyBombRidesThePieceThatIsCutOffUnderIt) {
  StartOnField("{from: terrain/grass, outline: [[1, 4], [8, 4], [8, 7], [1, 7]]}", "sticky");
  Shoot(50);
  const Ref<SceneObject> bomb = NewestShell();
  // Gaining a parent is the sign that the bomb has stuck.
  ASSERT_TRUE(RunUntil([&] { return bomb->Parent() != nullptr; }));
  const Vec2 stuckAt = bomb->Position2D();
  // Cuts through the slab from x = 3 to 3.4. The left part, 2 wide, is lighter than the right, 4.6
  // wide, so it falls with the bomb on it.
  Slicer::CutPolygon(Polygon::Box({}, {0.4f, 5}).outline, {3.2f, 5.5f});
  ASSERT_TRUE(AwaitShells());
  EXPECT_NEAR(blasts.at(0).x, stuckAt.x, 0.3);
  EXPECT_LT(blasts.at(0).y, stuckAt.y - 3);
}

TEST_F(WeaponTest, AStickyBombBlowsUpWhileAPortalHidesWhatItSticksTo) {
  StartOnField("{from: terrain/grass, outline: [[1, 4], [8, 4], [8, 7], [1, 7]]}", "sticky");
  Shoot(50);
  const Ref<SceneObject> bomb = NewestShell();
  ASSERT_TRUE(RunUntil([&] { return bomb->Parent() != nullptr; }));
  // A portal switches a body off for a tenth of a second while it passes; here the swell ends meanwhile.
  driver.RunFor(0.95);
  SceneObject& carrier = *bomb->Parent();
  carrier.SetActive(false);
  driver.RunFor(0.1);
  carrier.SetActive(true);
  EXPECT_TRUE(AwaitShells());
  // AwaitShells would also be content with a bomb that vanished, so the single blast is checked
  // separately.
  EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(WeaponTest, TheDrillsChannelEndsAtGroundThatItCannotCut) {
  StartOnField(R"({from: terrain/grass, outline: [[-2, 0.1], [2, 0.1], [2, 6], [-2, 6]]},
                  {from: terrain/rock, outline: [[2, 0], [4, 0], [4, 6], [2, 6]]})",
               "drill");
  Shoot(25);
  ASSERT_TRUE(AwaitShells());
  Picture("weapon_drill_channel");
  // The rock begins at x = 2, so the drill has to end just short of it.
  EXPECT_NEAR(blasts.at(0).x, 1.75, 0.2);
  EXPECT_FALSE(IsGround({-1.2f, 2.85f}));
  EXPECT_TRUE(IsGround({-1.2f, 2}));
}

TEST_F(WeaponTest, TheDrillBouncesOffATrampoline) {
  StartOnField("{from: trampoline, at: [0, 1.5], rotation: 90}", "drill");
  Shoot(17);
  ASSERT_TRUE(AwaitShells());
  // The trampoline stands at x = 0, so a blast left of -3 shows that the drill came back.
  EXPECT_LT(blasts.at(0).x, -3);
}

} // namespace
} // namespace Ferrowin
