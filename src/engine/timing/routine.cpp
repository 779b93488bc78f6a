/*
 * Drives coroutines from a list of running routines. Start steps a new one at once to its first
 * wait; there await_suspend notes the wait and the innermost coroutine in current, and Resume
 * steps the routine on when that wait is over. Stopping only marks a routine, and Sweep later
 * destroys its frames, so a routine can stop itself while it runs.
 */
#include "engine/timing/routine.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/timing/routine_scheduler.h"
#include "engine/timing/time.h"

namespace Engine {

struct RunningRoutine {
  RunningRoutine(Routine task, Owner owner, SceneObject* host)
      : task(std::move(task)),
        owner(owner),
        host(host),
        hostDeactivations(host ? host->Deactivations() : 0) {}

  bool HasEnded() const {
    // Compares counts rather than the present state: a host at 3 when the routine started and at 4
    // now ends it, even if the host is active again.
    return ended || owner.IsGone() || (host && host->Deactivations() != hostDeactivations);
  }

  Routine task;
  Owner owner;
  Ref<SceneObject> host;
  uint32_t hostDeactivations;
  bool ended = false;

  // Where the innermost task is suspended; the wait lives in that task's frame.
  std::coroutine_handle<> waiter;
  const Wait* wait = nullptr;
  Wait::Phase phase = Wait::Phase::Frame;
  int64_t waitingSince = 0;
};

namespace {

// Sums of frame lengths fall a hair short of the round numbers that waits ask for.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::shared_ptr<RunningRoutine>> routines;
RunningRoutine* current = nullptr;
int64_t passes = 0;

/// Grows when waits of `phase` that have begun so far may end.
int64_t ClockOf(Wait::Phase phase) { return phase == Wait::Phase::Frame ? Time::FrameCount() : passes; }

void Step(RunningRoutine& routine) {
  // A routine may start another in the middle of its step, so current is put back for the waits
  // that the outer one has yet to begin.
  RunningRoutine* outer = std::exchange(current, &routine);
  routine.wait = nullptr;
  routine.waiter.resume();
  current = outer;
  if (routine.wait) return;

  routine.ended = true;
  Log::Guarded([&] {
    try {
      routine.task.await_resume();
    } catch (const Cancelled&) {
    }
  });
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  current->waiter = waiter;
  current->wait = this;
  current->phase = phase;
  current->waitingSince = ClockOf(phase);
}

Seconds::Seconds(double seconds, std::optional<CancelToken> token)
    : Wait(Phase::Frame, std::move(token)), end(Time::Now() + seconds) {}

bool Seconds::IsOver() const { return Time::Now() >= end - kTimeTolerance; }

RealSeconds::RealSeconds(double seconds, std::optional<CancelToken> token)
    : Wait(Phase::Frame, std::move(token)), end(Time::RealNow() + seconds) {}

bool RealSeconds::IsOver() const { return Time::RealNow() >= end - kTimeTolerance; }

Task<size_t> FirstOf(std::vector<RoutineHandle> started) {
  // Looks before it waits, so a routine that has already ended is found at once, the lowest index
  // first. With an empty list it never ends.
  for (;; co_await NextFrame()) {
    for (size_t i = 0; i < started.size(); ++i) {
      if (!started[i].IsRunning()) co_return i;
    }
  }
}

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && !running->HasEnded();
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->ended = true;
}

RoutineHandle StartTask(Owner owner, Routine task) {
  return RoutineScheduler::Start(std::move(task), owner, nullptr);
}

RoutineHandle RoutineScheduler::Start(Routine task, Owner owner, SceneObject* host) {
  const auto routine = std::make_shared<RunningRoutine>(std::move(task), owner, host);
  routines.push_back(routine);
  // Makes a no-op the task's caller, so that the task's end returns control to Step. This only
  // hands back the handle; Step resumes it.
  routine->waiter = routine->task.await_suspend(std::noop_coroutine());
  Step(*routine);
  return RoutineHandle(routine);
}

void RoutineScheduler::StopAll(Owner owner) {
  for (const auto& routine : routines) routine->ended |= routine->owner == owner;
}

void RoutineScheduler::Resume(Wait::Phase phase) {
  ++passes;
  for (size_t i = 0; i < routines.size(); ++i) {
    RunningRoutine& routine = *routines[i];
    // A wait begun in this frame, or for the other phases in this pass, has the clock's present
    // value and is left for later. HasEnded comes before any use of wait, which is null for a
    // finished task.
    if (routine.phase != phase || routine.waitingSince == ClockOf(phase) || routine.HasEnded()) continue;
    bool over = routine.wait->IsCancelled();
    // A condition that throws ends the routine, rather than throwing again each frame.
    if (!over && !Log::Guarded([&] { over = routine.wait->IsOver(); })) routine.ended = true;
    if (over) Step(routine);
  }
}

void RoutineScheduler::Sweep() {
  // Moved aside first, since a local's destructor may start another routine.
  static std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& routine : routines) {
    if (routine->HasEnded()) ended.push_back(std::move(routine));
  }
  std::erase(routines, nullptr);
  ended.clear();
}

void RoutineScheduler::Clear() { std::exchange(routines, {}).clear(); }

} // namespace Engine
