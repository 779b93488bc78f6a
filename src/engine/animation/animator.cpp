/*
 * Plays an AnimatorController's states on an animator and the objects below it. UpdateAll visits
 * the enabled animators, and Started builds a Playback the first time one is needed. Each Playback
 * update takes fitting transitions, drops leftover triggers, advances the time, poses the bound
 * objects and then sends clip events. Parameters live in the Animator, so they can be set before
 * playback begins, while the current state, the time and the fade live in Playback. Hooks and
 * event methods may call back into the animator, which the order of steps allows for.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/scene/actions.h"
#include "engine/scene/registry.h"
#include "engine/scene/roster.h"

namespace Engine {
namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;
using Kind = AnimatorController::Channel::Kind;

// Lets triggers set in one frame chain, without letting a ring of transitions spin.
constexpr int kMostTransitionsPerFrame = 3;

// Holds the enabled animators only: OnEnable adds and OnDisable removes.
Roster<Animator> animators;

// The value of one channel. Rotations use `rotation`; the other kinds use `vector`, with switches
// and method arguments in its x.
struct Sample {
  Vec3 vector;
  Quat rotation;
};

} // namespace

// The running side of an animator. Its bindings match the controller's channels index by index,
// and so does each state's trackOfChannel.
class Animator::Playback {
 public:
  explicit Playback(Animator& animator) : animator(animator), controller(animator.controller) {
    for (const auto& channel : controller->channels) {
      SceneObject& root = animator.Object();
      SceneObject* object = channel.object.empty() ? &root : root.FindBelow(channel.object);
      if (!object) Log::Warn("The animator of {} finds no '{}'", root.Path(), channel.object);
      // The rest pose is what the object shows when playback is built, so changes made to it
      // before then become part of the pose.
      const Sample rest = object ? RestOf(*object, channel.kind) : Sample();
      // Added even when the object is missing, or later bindings would slip out of step with their
      // channels.
      bindings.push_back({object, rest, rest, rest});
    }
  }

  void Enter(const State& next, float fadeSeconds, float normalizedTime) {
    // Fading from the pose last shown, not from the old state's clip, keeps a fade that interrupts
    // another free of jumps.
    for (Binding& binding : bindings) binding.fadeFrom = binding.shown;
    fadeLength = fadeSeconds;
    faded = 0;
    time = normalizedTime * next.length;
    state = &next;
    // Tells SendEvents that a state was entered, even if it is the same state again.
    ++entries;
    // Hooks run last, so one that starts another state finds this entry complete.
    for (const auto& hook : next.onEnter) hook->OnEnter(animator);
  }

  void Update(float delta) {
    for (int i = 0; i < kMostTransitionsPerFrame; ++i) {
      // The first fitting transition in the controller's order wins. The search then runs again
      // from the new state, so one update can pass through several states.
      const auto found = std::ranges::find_if(controller->transitions,
                                              [this](const Transition& each) { return Fits(each); });
      if (found == controller->transitions.end()) break;
      // Triggers are used up before Enter, so they can't also fire the next transition, while one
      // that a hook sets during Enter can still be taken in the next round.
      for (const auto& condition : found->when)
        animator.ParameterNamed(condition.parameter).triggered = false;
      Enter(*controller->Find(found->to), found->fade, 0);
    }
    for (auto& [name, parameter] : animator.parameters) parameter.triggered = false;

    // The state's speed scales the clip but not the fade: at speed 2, a delta of 0.1 moves the
    // clip by 0.2 and the fade by 0.1.
    const float before = std::exchange(time, time + delta * state->speed);
    faded += delta;
    Pose();
    // Sent after posing, so event methods see this frame's pose.
    SendEvents(before);
  }

  const State* state = nullptr;
  float time = 0; // since the state began; it counts on through loops

 private:
  struct Binding {
    Ref<SceneObject> object;
    Sample rest, shown, fadeFrom;
  };

  static Sample RestOf(const SceneObject& object, Kind kind) {
    if (kind == Kind::Scale) return {object.LocalScale(), {}};
    if (kind == Kind::Active) return {Vec3(object.IsActiveSelf() ? 1.f : 0.f), {}};
    // A method has no value to read back, so 1 stands as its rest: a state that doesn't animate
    // the channel calls the method with 1.
    if (kind == Kind::Method) return {Vec3(1), {}};
    return {object.LocalPosition(), object.LocalRotation()};
  }

  bool Fits(const Transition& transition) const {
    const auto& from = transition.from;
    // An empty `from` means any state but the target itself, or the transition would restart its
    // target again and again. A state can lead to itself only by being listed.
    if (from.empty() ? transition.to == state->name : std::ranges::find(from, state->name) == from.end())
      return false;
    // Since the time counts on through loops, a looping state passes this test from its first full
    // round onward.
    if (transition.atEnd && time < state->length) return false;
    return std::ranges::all_of(transition.when, [this](const AnimatorController::Condition& condition) {
      const Parameter& parameter = animator.ParameterNamed(condition.parameter);
      // A comparison looks at the value alone; a trigger satisfies only a condition without one.
      return condition.equals ? parameter.value == *condition.equals
                              : parameter.value != 0 || parameter.triggered;
    });
  }

  void Pose() {
    // A looping clip wraps around, and any other holds its end.
    const float clipTime = state->loop ? Wrap(time, state->length) : std::min(time, state->length);
    // A fade of 0.4 seconds that has run for 0.1 gives the new state a weight of 0.25. No fade
    // gives 1, which also avoids dividing by zero.
    const float weight = fadeLength > 0 ? Clamp01(faded / fadeLength) : 1;
    for (size_t i = 0; i < bindings.size(); ++i) {
      Binding& binding = bindings[i];
      const auto& channel = controller->channels[i];
      // Starting from rest is what brings a channel without a track in this state back to its rest
      // value.
      Sample sample = binding.rest;
      if (const auto* track = state->trackOfChannel[i]) {
        const Vec3 value = track->At(clipTime, state->ease);
        sample.vector = channel.kind == Kind::Offset ? binding.rest.vector + value : value;
        if (channel.kind == Kind::Rotation) sample.rotation = Euler(value);
      }
      // Switches change at once, as there is nothing between on and off.
      if (weight < 1 && channel.kind != Kind::Active) {
        sample = {Lerp(binding.fadeFrom.vector, sample.vector, weight),
                  Slerp(binding.fadeFrom.rotation, sample.rotation, weight)};
      }
      binding.shown = sample;
      if (binding.object) Apply(*binding.object, channel, sample);
    }
  }

  static void Apply(SceneObject& object, const AnimatorController::Channel& channel, const Sample& sample) {
    switch (channel.kind) {
      case Kind::Position:
      case Kind::Offset:
        return object.SetLocalPosition(sample.vector);
      case Kind::Rotation:
        return object.SetLocalRotation(sample.rotation);
      case Kind::Scale:
        return object.SetLocalScale(sample.vector);
      case Kind::Active:
        return object.SetActive(sample.vector.x > 0.5f);
      case Kind::Method:
        CallByName(object, channel.method, double(sample.vector.x));
    }
  }

  void SendEvents(float since) {
    const int entriesBefore = entries;
    // Kept because an event method may enter another state and so change `state` during the loop.
    const State& sender = *state;
    for (const auto& [at, method] : sender.events) {
      // For a loop, the event's first occurrence at or after `since`: with `at` 0.5, length 2 and
      // `since` 4.2, ceil(1.85) = 2 rounds give 4.5.
      const float due = sender.loop ? at + std::ceil((since - at) / sender.length) * sender.length : at;
      // The span includes its start and excludes its end, so an event that falls on the border of
      // two updates is sent once. Once a method has entered a state, the old state's remaining
      // events are dropped.
      if (due < since || due >= time || entries != entriesBefore) continue;
      if (!CallByName(animator.Object(), method))
        Log::Warn("Nothing on {} answers the clip event {}", animator.Object().Path(), method);
    }
  }

  Animator& animator;
  // A share of its own, so the channels and transitions stay alive if the animator's field is
  // reassigned.
  std::shared_ptr<AnimatorController> controller;
  std::vector<Binding> bindings;
  float fadeLength = 0;
  float faded = 0;
  int entries = 0;
};

REGISTER_TYPE(Animator, SetTrigger);

Animator::Animator() = default;
// Defined here because destroying the unique_ptr needs the complete Playback type.
Animator::~Animator() = default;

void Animator::UpdateAll() {
  animators.ForEach([](Animator& animator) {
    if (Playback* playback = animator.Started())
      playback->Update((animator.realTime ? Time::RealDelta() : Time::Delta()) * animator.speed);
  });
}

void Animator::OnEnable() { animators.Add(*this); }

void Animator::OnDisable() { animators.Remove(*this); }

Animator::Playback* Animator::Started() {
  if (!playback && controller) {
    playback = std::make_unique<Playback>(*this);
    // `playback` is already set here, so a hook that calls the animator doesn't build a second
    // one. The controller's own hooks follow those of the start state.
    playback->Enter(*controller->Find(controller->start), 0, 0);
    for (const auto& hook : controller->onEnter) hook->OnEnter(*this);
  }
  return playback.get();
}

Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
  const auto found = parameters.find(name);
  // Adds an unknown parameter as 0 and untriggered. GetInt answers 0 for one without adding it.
  return found != parameters.end() ? found->second : parameters[std::string(name)];
}

void Animator::SetInt(std::string_view parameter, int value) { ParameterNamed(parameter).value = value; }

int Animator::GetInt(std::string_view parameter) const {
  const auto found = parameters.find(parameter);
  return found == parameters.end() ? 0 : found->second.value;
}

void Animator::SetTrigger(std::string_view parameter) { ParameterNamed(parameter).triggered = true; }

void Animator::CrossFade(std::string_view state, float normalizedLength, float normalizedTime) {
  // Starting first lets this work before the first update; the start state is then entered, hooks
  // included, before the requested one.
  const State* next = Started() ? controller->Find(state) : nullptr;
  if (!next) return Log::Warn("The animator of {} has no state '{}'", Object().Path(), state);
  // Lengths are relative to the state being left: 0.25 of a 2-second state fades for 0.5 seconds.
  playback->Enter(*next, normalizedLength * playback->state->length, normalizedTime);
}

std::string_view Animator::StateName() const {
  if (playback) return playback->state->name;
  // Before playback begins, this names the state that it will begin with.
  return controller ? std::string_view(controller->start) : std::string_view();
}

// Goes past 1 as a loop repeats: 2.5 is the middle of the third round. OnLoad admits only positive
// lengths, so the division holds.
float Animator::NormalizedTime() const { return playback ? playback->time / playback->state->length : 0; }

} // namespace Engine
