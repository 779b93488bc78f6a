/*
 * Keeps a component's hooks in step with its own switch and its object's active state, and passes
 * routines, delayed calls and destruction on to the scheduler, the call list and the world.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/timing/delayed_calls.h"
#include "engine/timing/routine_scheduler.h"

namespace Engine {

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before it is attached, a component only remembers the switch.
  if (object) FollowState();
}

// Being disabled doesn't hold back `OnCreate`, only `OnEnable`. Each flag changes before its hook
// runs, so a hook that calls `SetEnabled` re-enters here without repeating itself.
void Component::FollowState() {
  if (!created && !dying && object->IsActive()) {
    created = true;
    Log::Guarded([this] { OnCreate(); });
  }
  // Worked out only after `OnCreate`, which may have changed any of these.
  const bool wanted = created && enabled && !dying && object->IsActive();
  if (wanted == running) return;
  running = wanted;
  if (running && !started) World::Get().QueueStart(*this);
  Log::Guarded([this] { running ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActive()) {
    Log::Warn("A routine can't start on the inactive object {}", object->Path());
    return {};
  }
  return RoutineScheduler::Start(std::move(routine), this, object);
}

RoutineHandle Component::StartTask(Routine task) {
  return RoutineScheduler::Start(std::move(task), this, nullptr);
}

void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

void Component::CallLater(float seconds, std::function<void()> call, std::string_view name) {
  DelayedCalls::Add(this, seconds, std::move(call), name);
}

void Component::CallRepeating(float firstAfter, float interval, std::function<void()> call,
                              std::string_view name) {
  DelayedCalls::Add(this, firstAfter, std::move(call), name, interval);
}

void Component::CancelCalls(std::string_view name) { DelayedCalls::Cancel(this, name); }

void Destroy(Component& component) { World::Get().Doom(component); }

void DestroyNow(Component& component) { World::Get().Kill(component); }

} // namespace Engine
