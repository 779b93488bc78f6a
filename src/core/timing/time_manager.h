#pragma once

#include <vector>

#include "core/timing/event_loop_connected_class.h"

namespace Ferrowin {

/// A hold on the time scale. It eases in and out over real time, and lasts until it is eased out.
class TimeHandle {
 public:
  enum class EasingState { In, Out, None, Completed };

  TimeHandle(float value, bool isOverride, float ease);
  virtual ~TimeHandle() = default;

  /// Lets go, from the handle's full value. A second call changes nothing.
  virtual void EaseOut(float ease = 0);
  /// The value as far as it has eased from `baseValue`, or back to it.
  float EasedValue(float baseValue);

  bool IsReleased() const { return state == EasingState::Out || state == EasingState::Completed; }
  bool HasEasedOut() const { return state == EasingState::Completed; }

  const bool isOverride;

 protected:
  float value;

 private:
  EasingState state;
  double easeStart;
  float easeLength;
};

/// A hold whose value can be changed.
class ActiveTimeHandle final : public TimeHandle {
 public:
  using TimeHandle::TimeHandle;

  void SetModifier(float modifier) { value = modifier; }
  /// Throws `std::logic_error` the second time.
  void EaseOut(float ease = 0) override;
};

/// Owns the time scale: the product of the normal handles, eased in turn to the value of each override.
class TimeManager : public EventLoopConnectedClass {
 public:
  static std::shared_ptr<TimeHandle> PauseGame(float ease = 0) { return ModifyTime(0, ease); }
  static std::shared_ptr<TimeHandle> ModifyTime(float multiplier, float ease = 0);
  static std::shared_ptr<TimeHandle> OverrideTime(float multiplier, float ease = 0);
  static std::shared_ptr<ActiveTimeHandle> GetActiveHandle(float initialValue, float ease = 0);
  static std::shared_ptr<ActiveTimeHandle> GetActiveOverrideHandle(float initialValue, float ease = 0);

 private:
  TimeManager();
  static TimeManager& instance();

  template <class Handle>
  std::shared_ptr<Handle> Add(float value, bool isOverride, float ease);
  void Recalculate();

  std::vector<std::shared_ptr<TimeHandle>> _handles;
  std::vector<std::shared_ptr<TimeHandle>> _overrideHandles;
  float fixedTimeStep;
  std::unique_ptr<IHookDisconnectHandle> updateHook; ///< Only while there are handles.
};

} // namespace Ferrowin
