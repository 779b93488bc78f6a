/*
 * Checks physics steps, waits, tasks and delayed calls against frame numbers. Frames last 0.1
 * seconds, so a wait's length can be read from the frame in which NoteFrameAfter records its end.
 */
#include <gmock/gmock.h>

#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Host : Component {
  void OnPhysicsStep() override { ++steps; }
  int steps = 0;
};

struct Timing : SceneTest {
  Timing() { frameSeconds = 0.1; }

  // Takes its arguments by value, so they live in the coroutine until the wait is over.
  template <class Awaited, class... Args>
  Routine NoteFrameAfter(Args... args) {
    co_await Awaited(args...);
    frames.push_back(Time::FrameCount());
  }

  Host& host = SceneObject::Create().AddComponent<Host>();
  std::vector<int64_t> frames;
};

TEST_F(Timing, StepsFollowGameTimeAndALongFrameIsCutShort) {
  application->RunFrame(5);
  // At 0.02 a step, five seconds would be 250 steps.
  EXPECT_EQ(std::exchange(host.steps, 0), 5);
  Time::SetScale(0.4f);
  Step();
  EXPECT_EQ(std::exchange(host.steps, 0), 2);

  // What was left over from a long step must not turn into hundreds of short ones.
  application->RunFrame(0.04);
  Time::SetScale(0);
  Time::SetFixedStep(0);
  Step();
  EXPECT_EQ(host.steps, 0);
  EXPECT_GT(Time::FixedStep(), 0);
}

TEST_F(Timing, WaitsKeepToTheirClocks) {
  Time::SetScale(0.5f);
  host.StartRoutine(NoteFrameAfter<Seconds>(0.3));
  host.StartRoutine(NoteFrameAfter<RealSeconds>(0.3));
  host.StartRoutine(NoteFrameAfter<NextFrame>());
  Step(8);
  // Half speed gives 0.05 game seconds a frame, so 0.3 takes six frames, against three on the real
  // clock.
  EXPECT_THAT(frames, ElementsAre(1, 3, 6));
}

TEST_F(Timing, AnEndOfFrameWaitBegunInThatPhaseTakesAWholeFrame) {
  const auto twice = [](Timing& test) -> Routine {
    co_await NextFrame();
    co_await test.NoteFrameAfter<EndOfFrame>();
    co_await test.NoteFrameAfter<EndOfFrame>();
  };
  host.StartRoutine(twice(*this));
  Step(3);
  EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST_F(Timing, DeactivatingEndsRoutinesButTasksAndCallsEndOnlyWithTheirOwner) {
  const RoutineHandle routine = host.StartRoutine(NoteFrameAfter<Seconds>(0.1));
  host.StartTask(NoteFrameAfter<Seconds>(0.2));
  host.StartTask(NoteFrameAfter<Seconds>(0.9));
  host.CallRepeating(0.3f, 0.1f, [this] { frames.push_back(-Time::FrameCount()); });
  host.CallLater(
      0.1f, [] { FAIL(); }, "cancelled");
  host.CancelCalls("cancelled");
  host.Object().SetActive(false);
  host.Object().SetActive(true);
  EXPECT_FALSE(routine.IsRunning());
  Step(3);
  // Takes effect at the end of the next frame, so the repeating call still runs in frame 4, while
  // the 0.9 second task never finishes.
  Destroy(host);
  Step(10);
  EXPECT_THAT(frames, ElementsAre(2, -3, -4));
}

TEST_F(Timing, CancellingEndsAWaitQuietlyAndFirstOfTellsWhichEnded) {
  const CancelToken token;
  const auto race = [](Timing& test, CancelToken token) -> Routine {
    const std::vector racers{test.host.StartTask(test.NoteFrameAfter<Seconds>(5.0)),
                             test.host.StartTask(test.NoteFrameAfter<Seconds>(0.5, token))};
    const size_t first = co_await FirstOf(racers);
    // Adding 100 sets the winner's index apart from frame numbers. The cancelled wait records no
    // frame, and the other would need 50 frames.
    test.frames.push_back(100 + int64_t(first));
  };
  host.StartTask(race(*this, token));
  token.Cancel();
  Step(10);
  EXPECT_THAT(frames, ElementsAre(101));
}

} // namespace
} // namespace Engine
