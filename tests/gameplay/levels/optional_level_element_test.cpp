/*
 * Checks how optional parts of a stage are chosen: PrepareHierarchy lists the parts, and TryEnable
 * then decides on each in turn, with one Selection and one Random shared by the whole round. The
 * first test looks at rules and frequencies over many rounds, the second at the exact order of
 * random draws.
 */
#include "gameplay/levels/optional_level_element.h"

#include "support/scene_test.h"

namespace Ferrowin {
namespace {

TEST_F(SceneTest, ASelectionOfOptionalPartsHonoursChancesConflictsAndNesting) {
  const SceneObject& stage = Load(R"(
    FWGame:
    children:
      - children:
          - {name: A, OptionalLevelElement: {probability: 1, conflicting: [B]}}
          - {name: B, OptionalLevelElement: {probability: 1, conflicting: [A]}}
      - name: Outer
        OptionalLevelElement:
        children: [{name: Inner, OptionalLevelElement: {probability: 1}}])");
  EXPECT_TRUE(stage.GetComponentsInChildren<OptionalLevelElement>().empty())
      << "a stage starts with them all off";

  const auto on = [](const char* name) { return Scenes::FindObject(name) != nullptr; };
  int timesA = 0;
  int timesOuter = 0;
  Random random(5);
  for (int round = 0; round < 200; ++round) {
    OptionalLevelElement::Selection selection;
    // Nothing here switches parts off between rounds, so any left on from the last one would break
    // the checks below.
    for (const auto& part : OptionalLevelElement::PrepareHierarchy(stage, random))
      part->TryEnable(selection, random);
    // Both have probability 1, so the conflict alone decides, and exactly one must win.
    ASSERT_NE(on("A"), on("B"));
    ASSERT_EQ(on("Inner"), on("Outer"));
    timesA += on("A");
    timesOuter += on("Outer");
  }
  // An even chance over 200 rounds has a standard deviation of about 7, so 25 is a wide margin;
  // the fixed seed makes the counts repeatable.
  EXPECT_NEAR(timesA, 100, 25);
  EXPECT_NEAR(timesOuter, 100, 25);
}

// The walk draws as it goes: a branch's order when its walk begins, one number for each part in it, and each
// part's chance when the part is reached. A second generator with the same seed replays the draws.
TEST_F(SceneTest, OneSeedMakesOneSelectionWithTheWalksDrawsAndThePartsInTurn) {
  const SceneObject& stage = Load(R"(
    FWGame:
    children:
      - children:
          - {name: X, OptionalLevelElement: {probability: 0.5}}
          - {name: Y, OptionalLevelElement: {probability: 0.5}}
      - name: O
        OptionalLevelElement:
        children:
          - children:
              - {name: Z, OptionalLevelElement: {probability: 1, conflicting: [W]}}
              - {name: W, OptionalLevelElement: {probability: 1, conflicting: [Z]}})");
  const auto on = [](const char* name) { return Scenes::FindObject(name) != nullptr; };
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    Random random(seed), replay(seed);
    OptionalLevelElement::Selection selection;
    for (const auto& part : OptionalLevelElement::PrepareHierarchy(stage, random))
      part->TryEnable(selection, random);

    // Declarators are initialised from left to right, which keeps the replayed draws in order.
    const uint64_t keyX = replay(), keyY = replay();
    const bool firstOn = replay.Unit() <= 0.5f, secondOn = replay.Unit() <= 0.5f;
    // The lower key goes first and takes the first chance: with keys 9 for X and 4 for Y, Y gets
    // firstOn and X gets secondOn.
    const bool xOn = keyX <= keyY ? firstOn : secondOn, yOn = keyX <= keyY ? secondOn : firstOn;
    // These keys are drawn before O's own chance, and so even when O stays off.
    const uint64_t keyZ = replay(), keyW = replay();
    const bool oOn = replay.Unit() <= 0.5f;
    EXPECT_EQ(on("X"), xOn) << seed;
    EXPECT_EQ(on("Y"), yOn) << seed;
    EXPECT_EQ(on("O"), oOn) << seed;
    if (oOn) {
      EXPECT_EQ(on("Z"), keyZ <= keyW) << seed << ": the first of the two in the drawn order wins";
      EXPECT_NE(on("Z"), on("W")) << seed;
    }
  }
}

} // namespace
} // namespace Ferrowin
