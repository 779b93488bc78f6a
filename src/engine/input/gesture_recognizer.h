#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// `EndPending`: one finger of the gesture has lifted, and it ends when the others have.
enum class GestureState { Possible, Began, Executing, Ended, EndPending, Failed };

/// Follows the touches from a first press to the last release, and tells its subscribers what they amount to,
/// once a frame at most. A gesture can fail whether or not it has begun, and too many fingers fail it.
///
/// Points are screen pixels. Settings are in real seconds and in units, of which the screen's shorter side
/// has three: about inches on a phone, and the same reach in a window of any size.
class GestureRecognizer : public Entity {
 public:
  GestureState State() const { return state; }
  /// The centre of the tracked touches.
  Vec2 Focus() const { return focus; }
  Vec2 StartFocus() const { return startFocus; }
  /// In pixels a second, smoothed over the last few frames.
  Vec2 Velocity() const { return velocity; }
  float Speed() const { return glm::length(velocity); }

  /// A subscription is known by its target and method, and is made only once.
  template <class T>
  void Subscribe(T* target, void (T::*method)(const GestureRecognizer&)) {
    Unsubscribe(target, method);
    callbacks.push_back({target, method, std::bind_front(method, target)});
  }
  template <class T>
  void Unsubscribe(T* target, void (T::*method)(const GestureRecognizer&)) {
    std::erase_if(callbacks, [&](const Callback& callback) {
      const auto* subscribed = std::any_cast<decltype(method)>(&callback.method);
      return callback.target.IsGone() || (callback.target == target && subscribed && *subscribed == method);
    });
  }

  int minimumNumberOfTouchesToTrack = 1;
  int maximumNumberOfTouchesToTrack = 1;
  /// If set, a press counts only while this is active, and not on interface that lies outside its tree.
  Ref<SceneObject> view;

 protected:
  /// The state to report in a frame with enough fingers down, if any.
  virtual std::optional<GestureState> WhileHeld() = 0;
  /// Whether the gesture has succeeded, now that its fingers have lifted.
  virtual bool OnRelease() { return HasBegun(); }
  /// Measures anew from where the fingers are, rather than waiting for them to lift, once the gesture ends.
  virtual bool Repeats() const { return false; }

  bool HasBegun() const { return state != GestureState::Possible; }
  float Elapsed() const;
  /// How far the fingers have moved together, in units. Unlike the focus, it doesn't jump when one joins.
  Vec2 Travel() const { return ToUnits(travel); }
  static Vec2 ToUnits(Vec2 pixels);

 private:
  friend class GestureDispatcher;

  struct Callback {
    Owner target;
    std::any method;
    std::function<void(const GestureRecognizer&)> call;
  };

  void Update();
  bool Accepts(Vec2 press) const;
  /// Gives how many of the tracked touches are still down.
  int Measure();
  void Restart();
  std::optional<GestureState> Judge(int held);
  void Report(GestureState next);

  std::vector<Callback> callbacks;
  std::vector<int64_t> touches;
  int mostTouches = 0;
  GestureState state = GestureState::Possible;
  double startTime = 0;
  Vec2 focus, startFocus, travel, velocity;
};

/// Hands each frame's touches to the recognizers that have been added, in that order.
class GestureDispatcher {
 public:
  /// Adding one that is there changes nothing. One that is destroyed leaves by itself.
  static void Add(GestureRecognizer& recognizer);
  /// A gesture in progress is forgotten without a report.
  static void Remove(GestureRecognizer& recognizer);

  /// For the frame loop.
  static void Dispatch();
};

} // namespace Engine
