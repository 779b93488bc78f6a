/*
 * Steps routines, time modifiers and loop hooks frame by frame and compares what they do with
 * written traces. A builder describes a routine and Run starts it on a host object; the callbacks
 * then write a letter and their progress into trace. Time modifiers act on the engine's scale,
 * which ordinary routines follow and real-time ones ignore.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/timing/time_manager.h"
#include "core/timing/utility_routine_builder.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

using Builder = UtilityRoutineBuilder;

class Timing : public SceneTest {
 protected:
  // A sixteenth of a second is exact in binary, so frames add up without error: 0.25 s is exactly
  // four.
  Timing() { frameSeconds = 0.0625; }

  Builder::Callback Note(char what) {
    // Two significant digits, so 0.0625 is noted as 0.062.
    return [this, what](float t) { trace += fmt::format("{}{:.2}", what, t); };
  }

  /// What the callbacks note, with a bar after each frame.
  std::string Trace(const Builder& routine, int frames) {
    trace.clear();
    // The handle is a member so that a callback can stop the routine it belongs to. Stopping at
    // the end keeps endless routines out of the next case.
    handle = routine.Run();
    for (; frames > 0; --frames, trace += '|') Step();
    handle.Stop();
    return trace;
  }

  SceneObject& host = SceneObject::Create();
  UtilityRoutineHandle handle;
  std::string trace;
};

TEST_F(Timing, RoutinesStepFrameByFrame) {
  const auto f = Note('f');
  const auto g = Note('g');
  const auto pastAThird = [](float t) { return t > 0.3f; };
  // A duration reports the share of time passed, so its last frame gives 1; a frame count starts
  // at 0, so three frames give 0, 0.33 and 0.67; an endless routine reports seconds. Completion is
  // noted in the same frame as the last progress, and cancelling wins over completing. A
  // continuation starts one frame later, while repeats and loops leave an empty frame in between.
  const std::pair<Builder, std::string> cases[] = {
      {Builder::Duration(host, 0.25f).AddOngoing(f).AddOnComplete(g), "f0.25|f0.5|f0.75|f1g1||"},
      {Builder::Frames(host, 3).AddOngoing(f).AddOnComplete(g), "f0|f0.33|f0.67g0.67||"},
      {Builder::Duration(host, 0).AddOnComplete(g), "g1||"},
      {Builder::Infinite(host).AddOngoing(f), "f0.062|f0.12|"},
      {Builder::Duration(host, 0.125f).SetLerpModifier([](float t) { return t * t; }).AddOngoing(f),
       "f0.25|f1|"},
      {Builder::Duration(host, 0.25f).AddCompleteConditions(pastAThird).AddOnComplete(g), "|g0.5||"},
      {Builder::Duration(host, 0.25f)
           .AddCompleteConditions(pastAThird)
           .AddCancelConditions(pastAThird)
           .AddOnComplete(g)
           .AddOnCancel(f),
       "|f0.5||"},
      {Builder::Frames(host).AddOnComplete(f).ContinueWithDuration(0.125f).AddOngoing(g), "f0|g0.5|g1||"},
      {Builder::Frames(host).AddOngoing(f).RepeatThis(2), "f0||f0||f0||||"},
      {Builder::Frames(host).AddOngoing(f).ContinueWithFrames(1).AddOngoing(g).LoopWhole(), "f0|g0||f0|g0|"},
      {Builder::Frames(host).AddOnComplete([this] { handle.Stop(); }).ContinueWithFrames().AddOngoing(f),
       "|||"},
  };
  // The number of bars in the expected text is the number of frames to step.
  for (const auto& [routine, expected] : cases)
    EXPECT_EQ(Trace(routine, int(std::ranges::count(expected, '|'))), expected);
}

TEST_F(Timing, ACallbackMayAddToTheListThatRunsIt) {
  // Enough additions that the lists must grow while they are walked.
  constexpr int kAdded = 600;
  int ran = 0;
  const auto count = [&ran](float) { ++ran; };
  const Builder ongoing = Builder::Frames(host);
  ongoing.AddOngoing([&](float) {
    // Adds to the original builder while a copy of it runs, so the 600 calls also show that copies
    // share their lists.
    for (int i = 0; i < kAdded; ++i) ongoing.AddOngoing(count);
  });
  const Builder completing = Builder::Frames(host);
  completing.AddOnComplete([&](float) {
    for (int i = 0; i < kAdded; ++i) completing.AddOnComplete(count);
  });
  const Builder cancelled = Builder::Frames(host);
  cancelled.AddCancelConditions([&](float) {
    for (int i = 0; i < kAdded; ++i) cancelled.AddCancelConditions([](float) { return false; });
    return false;
  });
  cancelled.AddCompleteConditions([](float) { return true; }).AddOnComplete(count);

  // The added cancel conditions return false, so the third routine still completes and counts
  // once.
  const std::pair<Builder, int> cases[] = {{ongoing, kAdded}, {completing, kAdded}, {cancelled, 1}};
  for (const auto& [routine, runs] : cases) {
    ran = 0;
    Trace(routine, 2);
    EXPECT_EQ(ran, runs) << "what a callback adds runs in the same pass, after the rest";
  }
}

TEST_F(Timing, ARoutineEndsSilentlyWhenStoppedOrWithItsHost) {
  const auto start = [&] {
    return Builder::Frames(host).ContinueWithFrames(2).AddOnComplete(Note('g')).Run();
  };
  const auto stopped = start();
  Step(2);
  stopped.Stop();
  start();
  Step();
  // Switching the host off ends the routine for good; switching it on again within the same frame
  // doesn't revive it.
  host.SetActive(false);
  host.SetActive(true);
  Step(5);
  EXPECT_EQ(trace, "");
  EXPECT_FALSE(stopped.completed());

  const auto finished = start();
  // One frame and then two: the third step completes the chain that the earlier routines never
  // finished.
  Step(3);
  EXPECT_TRUE(finished.completed());
}

TEST_F(Timing, OnlyRealTimeRoutinesRunWhileTheGameIsPaused) {
  TimeManager::PauseGame();
  Step();
  EXPECT_EQ(Trace(Builder::Duration(host, 0.125f).AddOnComplete(Note('g')), 3), "|||");
  // Real time, set on the first part, holds for the continuation too: one frame, then two of
  // 0.0625 s, so it completes in the third.
  EXPECT_EQ(
      Trace(Builder::Frames(host).SetRealTime().ContinueWithDuration(0.125f).AddOnComplete(Note('g')), 3),
      "||g1|");
}

TEST_F(Timing, APauseEasesInAndOutOverRealTime) {
  const auto pause = TimeManager::PauseGame(0.25f);
  Step();
  // One of the four frames in 0.25 s has passed, so a quarter of the way to zero is done.
  EXPECT_FLOAT_EQ(Time::Scale(), 0.75f);
  Step(5);
  EXPECT_EQ(Time::Scale(), 0);
  pause->EaseOut(0.125f);
  Step();
  // A second release during the first changes nothing: the scale still reaches 1 on the next frame
  // and not after ten seconds.
  pause->EaseOut(10);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
  Step();
  EXPECT_EQ(Time::Scale(), 1);

  TimeManager::PauseGame()->EaseOut();
  Step();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Timing, HandlesMultiplyAndAnOverrideReplacesTheProduct) {
  TimeManager::ModifyTime(0.5f);
  const auto active = TimeManager::GetActiveHandle(1);
  active->SetModifier(0.5f);
  Step();
  // Two handles of 0.5 multiply to 0.25, and the fixed step shrinks with them from 0.02 to 0.005.
  // Under the override of 2 it stays at 0.02 and doesn't grow.
  EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
  EXPECT_FLOAT_EQ(Time::FixedStep(), 0.005f);
  TimeManager::OverrideTime(2);
  Step();
  EXPECT_FLOAT_EQ(Time::Scale(), 2);
  EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
  active->EaseOut();
  // Releasing this handle again throws, unlike during the timed release of a pause.
  EXPECT_THROW(active->EaseOut(), std::logic_error);
}

TEST_F(Timing, LoopHooksOutliveAFailingActionAndTheirOwnRemoval) {
  using Loop = EventLoopConnectedClass;
  ExpectError("broken");
  // Both handles are declared first because the first action uses them while it runs.
  std::unique_ptr<Loop::IHookDisconnectHandle> first, second;
  first = Loop::ConnectToLoopEvent(Loop::EventType::AfterFrame, [&] {
    first->Disconnect();
    second->Disconnect();
    // The returned handle is dropped at once, yet the hook stays connected.
    Loop::ConnectToLoopEvent(Loop::EventType::AfterFrame, [&] { trace += 'c'; });
    throw std::runtime_error("broken");
  });
  second = Loop::ConnectToLoopEvent(Loop::EventType::AfterFrame, [&] { trace += 'b'; });
  Step(3);
  // In the first frame b still runs, although it was disconnected and the action before it threw;
  // the new hook joins from the second frame on, which gives two c.
  EXPECT_EQ(trace, "bcc");
}

} // namespace
} // namespace Ferrowin
