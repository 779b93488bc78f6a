/*
 * Builds a chain of timed segments and runs each as a coroutine on the host component. Builders
 * are light values, a shared chain and a segment index, so configuring through one copy changes
 * the segment for all copies. Completing a segment runs its completion list, where callbacks and
 * jumps to other segments stand side by side; sequences, loops and repeats are all made of such
 * jumps. The segments share one state, through which a handle reports progress and stops them.
 */
#include "core/timing/utility_routine_builder.h"

#include <algorithm>
#include <deque>

namespace Ferrowin {

using Builder = UtilityRoutineBuilder;

struct Builder::Segment {
  /// A callback, or a jump to another segment. Jumps hold an index, since holding the chain would leak it.
  struct Completion {
    Callback callback = nullptr;
    size_t target = 0;
    // Empty means that the jump is taken without limit.
    std::optional<int> jumpsLeft;
  };

  TimeType timeType;
  float length; ///< Seconds or frames.
  std::function<double()> timeSource;
  std::function<float(float)> lerpModifier;
  // Deques, and walked by index, since a callback may add to the list that is running it: what it adds runs
  // in the same pass, after the rest.
  std::deque<Callback> ongoing;
  std::deque<Completion> onComplete;
  std::deque<Callback> onCancel;
  std::deque<Condition> endConditions;
  std::deque<Condition> cancelConditions;
  // Cleared once another segment is appended, so that finishing this one does not mark the chain
  // completed.
  bool final = true;

  float Progress(int step, double elapsed) const {
    if (timeType == TimeType::Frames) return float(step) / length;
    // With a length of 0.5 seconds, 0.2 gives 0.4, and an overshoot to 0.6 gives 1, so the last
    // step lands exactly on the end.
    return timeType == TimeType::Duration ? Clamp01(float(elapsed) / length) : float(elapsed);
  }
  bool IsOver(int step, float progress) const {
    // Looks one step ahead because steps count from 0: four frames end at step 3, whose progress
    // is 0.75. A length of 0 still takes one step, as a length of 1 does.
    if (timeType == TimeType::Frames) return float(step + 1) >= length;
    return timeType == TimeType::Duration && progress >= 1;
  }
};

struct Builder::Chain {
  Ref<Component> host;
  // A deque keeps references to its elements valid when it grows at the end, so a running step can
  // hold its segment while a callback appends another.
  std::deque<Segment> segments;
  UtilityRoutineHandle handle;
};

Builder::Host::Host(SceneObject& object) : component(object.GetOrAddComponent<HostBhaviour>()) {}

Builder Builder::Duration(Host host, float seconds) { return Begin(host, TimeType::Duration, seconds); }

Builder Builder::Infinite(Host host) { return Begin(host, TimeType::Infinite, 0); }

Builder Builder::Frames(Host host, int frames) { return Begin(host, TimeType::Frames, float(frames)); }

Builder Builder::Begin(Host host, TimeType timeType, float length) {
  const auto chain = std::make_shared<Chain>();
  chain->host = host.component;
  chain->segments.push_back({timeType, length, GameTime});
  // Made with the chain and not with each run, so the handles of repeated runs share it and
  // stopping one stops them all.
  chain->handle.state = std::make_shared<UtilityRoutineHandle::State>();
  return {chain, 0};
}

Builder::Segment& Builder::This() const { return chain->segments[index]; }

Builder Builder::AddOngoing(Callback callback) const {
  if (callback) This().ongoing.push_back(std::move(callback));
  return *this;
}

Builder Builder::AddOnComplete(Callback callback) const {
  // An empty callback must stay out of this list: the entry would read as an unlimited jump to
  // segment 0.
  if (callback) This().onComplete.push_back({std::move(callback)});
  return *this;
}

Builder Builder::AddOnCancel(Callback callback) const {
  if (callback) This().onCancel.push_back(std::move(callback));
  return *this;
}

Builder Builder::AddCompleteConditions(Condition condition) const {
  if (condition) This().endConditions.push_back(std::move(condition));
  return *this;
}

Builder Builder::AddCancelConditions(Condition condition) const {
  if (condition) This().cancelConditions.push_back(std::move(condition));
  return *this;
}

Builder Builder::SetTimeSource(std::function<double()> seconds) const {
  This().timeSource = std::move(seconds);
  return *this;
}

Builder Builder::SetLerpModifier(std::function<float(float)> modifier) const {
  This().lerpModifier = std::move(modifier);
  return *this;
}

Builder Builder::ContinueWithDuration(float seconds) const { return Append(TimeType::Duration, seconds); }

Builder Builder::ContinueWithInfinite() const { return Append(TimeType::Infinite, 0); }

Builder Builder::ContinueWithFrames(int frames) const { return Append(TimeType::Frames, float(frames)); }

Builder Builder::LoopWhole() const { return GoBack(0, std::nullopt); }

Builder Builder::LoopThis() const { return GoBack(index, std::nullopt); }

Builder Builder::RepeatThis(int times) const { return GoBack(index, times); }

Builder Builder::RepeatWhole(int times) const { return GoBack(0, times); }

Builder Builder::Append(TimeType timeType, float length) const {
  const size_t next = chain->segments.size();
  // The clock is copied now, so a time source set on this segment later does not reach the next
  // one.
  chain->segments.push_back({timeType, length, This().timeSource});
  This().final = false;
  This().onComplete.push_back({.target = next});
  return {chain, next};
}

Builder Builder::GoBack(size_t target, std::optional<int> times) const {
  // The jump back sits in an extra segment of its own, which adds one step to every pass of the
  // loop.
  Builder turn = ContinueWithFrames(0);
  turn.This().onComplete.push_back({.target = target, .jumpsLeft = times});
  return turn;
}

UtilityRoutineHandle Builder::Run() const {
  Builder(chain, 0).Start();
  return chain->handle;
}

void Builder::Start() const {
  // When the host is gone nothing starts, and the handle does not report completion.
  if (chain->host) chain->host->StartRoutine(Step(*this));
}

// Static, with the builder taken by value, so that the coroutine's frame holds its own copy and
// keeps the chain alive. The builder it is started from may be a temporary that is gone before the
// first step.
Routine Builder::Step(Builder self) {
  Segment& segment = self.This();
  UtilityRoutineHandle::State& state = *self.chain->handle.state;
  // Remembers the run number from the start. Stopping raises the shared number, which ends the
  // segments already under way but not those started afterwards.
  const auto stopped = [&state, run = state.run] { return state.run != run; };
  const double startTime = segment.timeSource();
  float shaped = 0;
  const auto holds = [&shaped](const std::deque<Condition>& conditions) {
    for (size_t i = 0; i < conditions.size(); ++i) {
      if (conditions[i](shaped)) return true;
    }
    return false;
  };

  for (int step = 0;; ++step) {
    co_await NextFrame();
    if (stopped()) co_return;
    state.progress = segment.Progress(step, segment.timeSource() - startTime);
    shaped = segment.lerpModifier ? segment.lerpModifier(state.progress) : state.progress;
    for (size_t i = 0; i < segment.ongoing.size(); ++i) segment.ongoing[i](shaped);
    // An ongoing callback may have stopped the chain. The check comes before the conditions so
    // that neither cancel nor completion callbacks follow.
    if (stopped()) co_return;
    if (holds(segment.cancelConditions)) {
      for (size_t i = 0; i < segment.onCancel.size(); ++i) segment.onCancel[i](shaped);
      // Leaves before the completion list, so no jump is taken and later segments do not start.
      co_return;
    }
    if (segment.IsOver(step, state.progress) || holds(segment.endConditions)) break;
  }

  for (size_t i = 0; i < segment.onComplete.size(); ++i) {
    auto& [callback, target, jumpsLeft] = segment.onComplete[i];
    if (callback) {
      callback(shaped);
    } else if (!stopped() && (!jumpsLeft || (*jumpsLeft)-- > 0)) {
      Builder(self.chain, target).Start();
    }
  }
  // Set after the callbacks, so those of the final segment still read false on the first pass.
  // Once true it stays true through later passes of a loop.
  state.completed |= segment.final;
}

} // namespace Ferrowin
