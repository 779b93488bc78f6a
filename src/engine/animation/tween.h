#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/scene/scene_object.h"
#include "engine/timing/routine.h"

namespace Engine {

struct TweenState;

enum class Loop { Restart, Yoyo };

/// Refers to a tween, which plays by itself from the next frame and ends early only with its owner or by
/// `Kill`. The default ease is quadratic out and the default clock is game time. All calls on an ended tween
/// do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  /// Any shaping of 0..1.
  Tween SetEase(std::function<float(float)> ease) const;
  Tween SetDelay(float seconds) const;
  /// `count` passes in all; -1 for no end.
  Tween SetLoops(int count, Loop kind = Loop::Restart) const;
  /// Inside a sequence, the sequence's clock counts.
  Tween SetRealTime(bool real = true) const;
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsPlaying() const;
  /// With its delay and loops.
  float Duration() const;
  /// Jumps to the end, with the update and completion callbacks in order but no start callback.
  /// The bare callbacks of a sequence run only if asked for.
  void Complete(bool withSequenceCallbacks = false) const;
  /// Stops where it is, with no callback.
  void Kill() const;
  /// Holds it where it is, or lets it go on.
  void TogglePause() const;
  /// `co_await tween.Ended()` resumes once it has completed or been killed.
  Until Ended() const;

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> state;
};

/// Tweens on one timeline. Each reads its start value when its turn comes. Finish setting a tween up before
/// adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  /// After all that is there.
  const Sequence& Append(const Tween& tween) const;
  /// Together with what was appended last.
  const Sequence& Join(const Tween& tween) const;
  const Sequence& Insert(float at, const Tween& tween) const;
  const Sequence& AppendInterval(float seconds) const;
  const Sequence& AppendCallback(std::function<void()> callback) const;
  const Sequence& InsertCallback(float at, std::function<void()> callback) const;
};

namespace Tweens {

/// Calls `begin` once, when the tween starts, and then `apply` with the eased progress.
Tween Custom(Owner owner, float seconds, std::function<void(float)> apply,
             std::function<void()> begin = nullptr);

/// From what `get` gives at the tween's start to `end`. Whole numbers are rounded.
template <class T, class Get, class Set>
Tween To(Owner owner, Get get, Set set, T end, float seconds) {
  auto start = std::make_shared<T>();
  const auto apply = [start, set, end](float t) {
    if constexpr (std::is_integral_v<T>) {
      set(T(std::llround(std::lerp(double(*start), double(end), double(t)))));
    } else {
      set(t == 1 ? end : LerpUnclamped(*start, end, t));
    }
  };
  return Custom(owner, seconds, apply, [start, get] { *start = get(); });
}

// These belong to the object that they move.
Tween Move(SceneObject& object, Vec3 end, float seconds);
Tween LocalMove(SceneObject& object, Vec3 end, float seconds);
/// Along one axis: 0 for x, 1 for y, 2 for z.
Tween MoveAxis(SceneObject& object, int axis, float end, float seconds);
Tween LocalMoveAxis(SceneObject& object, int axis, float end, float seconds);
Tween Scale(SceneObject& object, Vec3 end, float seconds);
inline Tween Scale(SceneObject& object, float end, float seconds) {
  return Scale(object, Vec3(end), seconds);
}
/// The short way round.
Tween LocalRotate(SceneObject& object, Vec3 endDegrees, float seconds);
/// Swings out by `punch` and back `vibrato` times a second, dying away. `elasticity` scales the back swings.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// These reach the owner's tweens that are not part of a sequence.
void KillAll(Owner owner);
void CompleteAll(Owner owner);

// For the frame loop.
void Update();
void Clear();

} // namespace Tweens
} // namespace Engine
