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
    for (const auto& part : OptionalLevelElement::PrepareHierarchy(stage, random))
      part->TryEnable(selection, random);
    ASSERT_NE(on("A"), on("B"));
    ASSERT_EQ(on("Inner"), on("Outer"));
    timesA += on("A");
    timesOuter += on("Outer");
  }
  EXPECT_NEAR(timesA, 100, 25);
  EXPECT_NEAR(timesOuter, 100, 25);
}

} // namespace
} // namespace Ferrowin
