/*
 * Checks what kills a guard, by throwing balls of different layer, mass and speed at guards and by
 * calling Damage directly.
 */
#include <fmt/core.h>

#include "../stage_test.h"

namespace Ferrowin {
namespace {

using CharacterTest = StageTest;

TEST_F(CharacterTest, OnlyAFastKnockFromAHeavyBodyOnAnotherLayerKills) {
  const std::tuple<const char*, float, float, bool> cases[] = {{"Default", 1, 1.2f, true},
                                                               {"Default", 1, 0.9f, false},
                                                               {"Default", 0.5f, 5, false},
                                                               {"Enemy", 1, 5, false}};
  StartOnField(
      "{from: enemy/guard, at: [-2, 0]}, {from: enemy/guard, at: [1, 0]}, {from: enemy/guard, at: [4, 0]}, "
      "{from: enemy/guard, at: [7, 0]}");
  size_t index = 0;
  for (const auto& [layer, mass, speed, kills] : cases) {
    // Raised before use, so the four cases strike entries 1 to 4 and leave entry 0 alone; a stage
    // with fewer than five enemies makes at() throw.
    const Character& guard = *Stage().enemies.at(++index);
    // Without gravity the ball flies level at the guard from 1.2 to its left.
    SceneObject& ball = SceneTest::Load(fmt::format(
        "{{at: [{}, 1], layer: {}, Rigidbody2D: {{mass: {}, gravityScale: 0}}, CircleCollider2D: {{}}}}",
        guard.Object().Position().x - 1.2f, layer, mass));
    ball.GetComponent<Rigidbody2D>()->SetVelocity({speed, 0});
    driver.RunFor(0.4);
    EXPECT_EQ(!guard.Alive(), kills) << layer << ", mass " << mass << ", speed " << speed;
    Destroy(ball);
  }
}

TEST_F(CharacterTest, ACharacterDiesOnceAndNotAtAllWhileItCannot) {
  StartOnField("{from: enemy/guard, at: [3, 0]}");
  Character& guard = Find<Character>("Guard");
  int deaths = 0;
  // The handler must find the guard already dead. A call while it still lived would add 100, so a
  // total of 1 proves both the order and the single death.
  guard.OnDie.Add({}, [&] { deaths += guard.Alive() ? 100 : 1; });
  guard.CanDie = false;
  guard.Damage();
  EXPECT_EQ(deaths, 0);
  guard.CanDie = true;
  guard.Damage();
  guard.Damage();
  EXPECT_EQ(deaths, 1);
  driver.RunFor(1.2);
  Picture("enemy_toppled");
  EXPECT_LT(Find("Guard/Figure/torso/head").ToWorld({0, 0.44f, 0}).y, 1) << "it collapses without a push";
}

} // namespace
} // namespace Ferrowin
