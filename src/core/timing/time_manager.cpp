/*
 * Combines the holds on the time scale once a frame and applies the result to the engine's clock.
 * Adding the first handle connects the per-frame update, and the pass that removes the last one
 * disconnects it. A new or released handle therefore takes effect at the next update, not at the
 * call.
 */
#include "core/timing/time_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/run.h"
#include "engine/timing/time.h"

namespace Ferrowin {

TimeHandle::TimeHandle(float value, bool isOverride, float ease)
    : isOverride(isOverride),
      value(value),
      state(ease > 0 ? EasingState::In : EasingState::None),
      easeStart(Time::RealNow()),
      easeLength(ease) {}

void TimeHandle::EaseOut(float ease) {
  if (IsReleased()) return;
  state = EasingState::Out;
  easeStart = Time::RealNow();
  easeLength = ease;
}

float TimeHandle::EasedValue(float baseValue) {
  const float eased = easeLength > 0 ? float(Time::RealNow() - easeStart) / easeLength : 1;
  // Easing from a base of 1 to a value of 0 over 2 seconds gives 0.75 after half a second. Once
  // released, the same formula runs from the value back to the base.
  if (eased < 1) return IsReleased() ? Lerp(value, baseValue, eased) : Lerp(baseValue, value, eased);
  state = IsReleased() ? EasingState::Completed : EasingState::None;
  return IsReleased() ? baseValue : value;
}

void ActiveTimeHandle::EaseOut(float ease) {
  if (IsReleased()) throw std::logic_error("Handle has been used already!");
  TimeHandle::EaseOut(ease);
}

// The step is read once, before this class changes it. Each update scales this original, so the
// scaling does not compound from frame to frame.
TimeManager::TimeManager() : fixedTimeStep(Time::FixedStep()) {}

TimeManager& TimeManager::instance() {
  struct Kept {
    std::unique_ptr<TimeManager> manager;
  };
  std::unique_ptr<TimeManager>& manager = RunState<Kept>().manager;
  if (!manager) manager.reset(new TimeManager);
  return *manager;
}

template <class Handle>
std::shared_ptr<Handle> TimeManager::Add(float value, bool isOverride, float ease) {
  // The list shares ownership, so a caller that drops its handle without easing it out leaves the
  // hold in place.
  auto handle = std::make_shared<Handle>(value, isOverride, ease);
  (isOverride ? _overrideHandles : _handles).push_back(handle);
  if (!updateHook) updateHook = ConnectToLoopEvent(EventType::PerFrame, [this] { Recalculate(); });
  return handle;
}

std::shared_ptr<TimeHandle> TimeManager::ModifyTime(float multiplier, float ease) {
  return instance().Add<TimeHandle>(multiplier, false, ease);
}

std::shared_ptr<TimeHandle> TimeManager::OverrideTime(float multiplier, float ease) {
  return instance().Add<TimeHandle>(multiplier, true, ease);
}

std::shared_ptr<ActiveTimeHandle> TimeManager::GetActiveHandle(float initialValue, float ease) {
  return instance().Add<ActiveTimeHandle>(initialValue, false, ease);
}

std::shared_ptr<ActiveTimeHandle> TimeManager::GetActiveOverrideHandle(float initialValue, float ease) {
  return instance().Add<ActiveTimeHandle>(initialValue, true, ease);
}

void TimeManager::Recalculate() {
  float scale = 1;
  for (const auto& handle : _handles) scale *= handle->EasedValue(1);
  // Overrides apply in the order they were added, each easing from the result so far, so a later
  // one that is fully in replaces it. Over a scale of 0.5, an override of 2 that is half eased in
  // gives 1.25.
  for (const auto& handle : _overrideHandles) scale = handle->EasedValue(scale);
  // Slow motion shortens the physics step, while a scale above 1 leaves it at the original length.
  Time::SetFixedStep(fixedTimeStep * std::min(scale, 1.0f));
  Time::SetScale(scale);

  // Finished handles are removed only after the scale is set. Their last pass contributes the base
  // value, which puts the clock back before the update may disconnect itself.
  const auto finished = [](const auto& handle) { return handle->HasEasedOut(); };
  std::erase_if(_handles, finished);
  std::erase_if(_overrideHandles, finished);
  if (_handles.empty() && _overrideHandles.empty()) std::exchange(updateHook, nullptr)->Disconnect();
}

} // namespace Ferrowin
