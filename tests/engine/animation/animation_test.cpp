/*
 * Checks tweens, sequences and the animator by stepping a scene in fixed frames and comparing
 * positions, scales and the order of callbacks. Callbacks made by Note append to one shared trace,
 * so a test can compare the whole order at once.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Tweening : SceneTest {
  // Each Step is a tenth of a second, so Step(5) is half a second.
  Tweening() { frameSeconds = 0.1; }
  float X() const { return object.LocalPosition().x; }
  auto Note(const char* what) {
    return [this, what] { trace.emplace_back(what); };
  }

  SceneObject& object = SceneObject::Create();
  std::vector<std::string> trace;
};

TEST_F(Tweening, TheDefaultsAreQuadraticOutAndGameTime) {
  Tweens::LocalMoveAxis(object, 0, 8, 1);
  Tweens::LocalMoveAxis(object, 1, 8, 1).SetRealTime().SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
  Step(5);
  Time::SetScale(0);
  // With game time stopped, x stays where half a second of quadratic out left it: 8 * (1 - 0.5 *
  // 0.5) = 6. The tween on y runs in real time and is now at 1.5 seconds, halfway back on its
  // second loop, at 4.
  Step(10);
  EXPECT_NEAR(X(), 6, 1e-4);
  EXPECT_NEAR(object.LocalPosition().y, 4, 1e-4);
}

TEST_F(Tweening, ASequencesPartsStartFromWhereTheOnesBeforeLeftOff) {
  Sequence(object)
      .Append(Tweens::LocalMoveAxis(object, 0, 4, 0.2f))
      .AppendCallback(Note("between"))
      .AppendInterval(0.2f)
      .Append(Tweens::LocalMoveAxis(object, 0, 8, 0.4f).SetEase(Ease::Linear))
      .Join(Tweens::Scale(object, 3, 0.2f))
      .OnComplete(Note("done"));
  // At 0.6 seconds the second move is halfway from 4 to 8, as it began at 0.4 after the first move
  // and the pause. The joined scale began with it and has just ended.
  Step(6);
  EXPECT_NEAR(X(), 6, 1e-3);
  EXPECT_NEAR(object.LocalScale().x, 3, 1e-3);
  Step(2);
  EXPECT_THAT(trace, ElementsAre("between", "done"));
}

TEST_F(Tweening, CompletingRunsUpdatesAndCompletionsInOrderButNoStart) {
  const Sequence sequence(object);
  sequence.Append(Tweens::LocalMoveAxis(object, 0, 4, 1).OnComplete(Note("first")))
      .Append(Tweens::LocalMoveAxis(object, 0, 8, 1)
                  .OnStart(Note("start"))
                  .OnUpdate(Note("update"))
                  .OnComplete(Note("second")))
      .OnComplete(Note("all"));
  Step();
  sequence.Complete();
  // A second call must add nothing to the trace, and neither must the later frames.
  sequence.Complete();
  EXPECT_EQ(X(), 8);
  Step(30);
  EXPECT_THAT(trace, ElementsAre("first", "update", "second", "all"));
}

TEST_F(Tweening, ATweenOutlastsDeactivationButNotItsOwner) {
  Tweens::Scale(object, 2, 0.2f).OnComplete(Note("inactive"));
  Tweens::Scale(object, 2, 1).OnComplete(Note("destroyed"));
  object.SetActive(false);
  // The short tween ends in these frames although the object is inactive; the long one still has
  // 0.7 seconds to go when its owner is destroyed.
  Step(3);
  Destroy(object);
  Step(20);
  EXPECT_THAT(trace, ElementsAre("inactive"));
}

struct Stepper : Component {
  void OnStep() { ++steps; }
  int steps = 0;
};
// Naming OnStep here lets the animation event in the scene text call it.
REGISTER_TYPE(Stepper, OnStep);

TEST_F(Tweening, AnAnimatorPlaysBlendsAndFollowsItsParameters) {
  Load(R"(
    name: Walker
    Stepper:
    Animator:
      controller:
        start: walk
        states:
          walk: {loop: true, ease: Linear, tracks: {Foot.move: [[0, [0, 0]], [1, [10, 0]]]}, events: [[0.25, OnStep]]}
          jump: {length: 0.5, tracks: {Foot.scale: 3}}
        transitions:
          - {to: jump, when: [Jump, "!Tired"], fade: 0.2}
          - {from: [jump], to: walk, atEnd: true, fade: 0}
    children:
      - {name: Foot, at: [1, 0]}
      - {name: Shoe, FollowConstraint: {source: Foot, positionOffset: [0, -1]}})");
  auto& animator = Find<Animator>("Walker");
  const SceneObject& foot = Find("Foot");
  // 1.4 seconds is 0.4 into the second loop: the track gives 4, added to the foot's resting place
  // at 1. The event at 0.25 has been passed twice.
  Step(14);
  EXPECT_NEAR(foot.Position().x, 5, 1e-3);
  EXPECT_EQ(Find("Shoe").Position(), foot.Position() - Vec3(0, 1, 0));
  EXPECT_EQ(Find<Stepper>("Walker").steps, 2);

  animator.SetTrigger("Jump");
  // Half of the 0.2 second fade has passed. The foot goes from 5, where the jump caught it,
  // towards its rest at 1, and its scale from 1 towards 3.
  Step();
  EXPECT_NEAR(foot.Position().x, 3, 1e-3) << "halfway back to rest";
  EXPECT_NEAR(foot.LocalScale().x, 2, 1e-3);
  // That makes 0.7 seconds in all, past the jump's length of 0.5, so the transition at its end has
  // fired.
  Step(6);
  EXPECT_EQ(animator.StateName(), "walk");

  animator.SetBool("Tired", true);
  animator.SetTrigger("Jump");
  Step();
  EXPECT_EQ(animator.StateName(), "walk");
  // Starts 0.7 into the clip; one more frame makes 0.8, so 8 plus the resting 1.
  animator.Play("walk", 0.7f);
  Step();
  EXPECT_NEAR(foot.Position().x, 9, 1e-3);
}

} // namespace
} // namespace Engine
