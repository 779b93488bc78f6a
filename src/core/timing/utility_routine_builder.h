#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace Ferrowin {

/// Watches and stops a running chain. An empty handle stands for no routine: stopping it does nothing.
class UtilityRoutineHandle {
 public:
  UtilityRoutineHandle() = default;

  explicit operator bool() const { return state != nullptr; }
  /// The chain's final segment has completed; for a loop, its first pass.
  bool completed() const { return state && state->completed; }
  /// The running segment's progress, before it is shaped.
  float progress() const { return state ? state->progress : 0; }
  /// Ends the chain without any callback.
  void Stop() const {
    if (state) ++state->run;
  }

 private:
  friend class UtilityRoutineBuilder;

  struct State {
    bool completed = false;
    float progress = 0;
    int run = 0; ///< A segment steps only while this is what it was when the segment started.
  };

  std::shared_ptr<State> state;
};

/// Runs something over time: a chain of segments that each step once a frame, from the frame after their
/// start.
///
///     UtilityRoutineBuilder::Duration(this, 0.5f)
///         .AddOngoing([this](float t) { Fade(t); })
///         .ContinueWithDuration(2)
///         .AddOnComplete([this] { Explode(); })
///         .Run();
///
/// A chain ends silently when its host is destroyed or the host's object is deactivated.
class UtilityRoutineBuilder {
 public:
  enum class TimeType { Duration, Infinite, Frames };

  /// Hosts routines for an object that has no component to do it.
  class HostBhaviour : public Component {};

  /// A component, or an object, whose HostBhaviour is added when it has none.
  struct Host {
    Host(Component& component) : component(component) {}
    Host(Component* component) : Host(*component) {}
    Host(SceneObject& object);
    Host(SceneObject* object) : Host(*object) {}
    template <class T>
    Host(const Ref<T>& host) : Host(*host) {}

    Ref<Component> component;
  };

  /// A function of the segment's shaped progress, which it may leave out.
  template <class Result>
  struct OfProgress : std::function<Result(float)> {
    OfProgress(std::nullptr_t) {}
    template <std::invocable<float> Full>
    OfProgress(Full full) : std::function<Result(float)>(std::move(full)) {}
    template <std::invocable Plain>
      requires(!std::invocable<Plain, float>)
    OfProgress(Plain plain)
        : std::function<Result(float)>([plain](float) mutable { return Result(plain()); }) {}
  };
  using Callback = OfProgress<void>;
  using Condition = OfProgress<bool>;

  /// Progress runs up to 1.
  static UtilityRoutineBuilder Duration(Host host, float seconds);
  /// Progress is the seconds that have passed.
  static UtilityRoutineBuilder Infinite(Host host);
  /// Progress is 0, 1/n ... (n-1)/n.
  static UtilityRoutineBuilder Frames(Host host, int frames = 1);

  static double GameTime() { return Time::Now(); }
  static double RealTime() { return Time::RealNow(); }

  // These configure the segment. Empty functions are dropped.
  UtilityRoutineBuilder AddOngoing(Callback callback) const;
  UtilityRoutineBuilder AddOnComplete(Callback callback) const;
  UtilityRoutineBuilder AddOnCancel(Callback callback) const;
  UtilityRoutineBuilder AddCompleteConditions(Condition condition) const;
  /// Cancelling wins over completing in the same step, and ends the chain.
  UtilityRoutineBuilder AddCancelConditions(Condition condition) const;
  UtilityRoutineBuilder SetTimeSource(std::function<double()> seconds) const;
  UtilityRoutineBuilder SetRealTime() const { return SetTimeSource(RealTime); }
  UtilityRoutineBuilder SetGameTime() const { return SetTimeSource(GameTime); }
  UtilityRoutineBuilder SetLerpModifier(std::function<float(float)> modifier) const;

  // These append a segment, on the same clock, and return it.
  UtilityRoutineBuilder ContinueWithDuration(float seconds) const;
  UtilityRoutineBuilder ContinueWithInfinite() const;
  UtilityRoutineBuilder ContinueWithFrames(int frames = 0) const;
  UtilityRoutineBuilder LoopWhole() const;
  UtilityRoutineBuilder LoopThis() const;
  /// The repeated part runs `1 + times` times in all.
  UtilityRoutineBuilder RepeatThis(int times) const;
  UtilityRoutineBuilder RepeatWhole(int times) const;

  /// Starts the chain from its head.
  UtilityRoutineHandle Run() const;

 private:
  struct Segment;
  struct Chain;

  UtilityRoutineBuilder(std::shared_ptr<Chain> chain, size_t index) : chain(std::move(chain)), index(index) {}
  static UtilityRoutineBuilder Begin(Host host, TimeType timeType, float length);
  UtilityRoutineBuilder Append(TimeType timeType, float length) const;
  UtilityRoutineBuilder GoBack(size_t target, std::optional<int> times) const;
  Segment& This() const;
  void Start() const;
  static Routine Step(UtilityRoutineBuilder self);

  std::shared_ptr<Chain> chain;
  size_t index;
};

} // namespace Ferrowin
