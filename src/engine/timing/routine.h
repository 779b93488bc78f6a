#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

template <class T>
struct TaskResult {
  void return_value(T value) { result = std::move(value); }
  T Take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

/// A coroutine that runs over several frames. It does nothing until a component starts it or another task
/// awaits it. Take parameters by value, and don't make one from a lambda that captures: both would be gone
/// after the first wait.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
  };

  struct promise_type : TaskResult<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle.promise().caller = caller;
    return handle;
  }
  T await_resume() {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    return handle.promise().Take();
  }

 private:
  explicit Task(Handle handle) : handle(handle) {}

  Handle handle;
};

using Routine = Task<>;

struct RunningRoutine;

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  /// The routine never resumes. One that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine;
};

/// Runs a task for an owner that is no component, or for none.
RoutineHandle StartTask(Owner owner, Routine task);

/// Thrown out of a wait whose token is cancelled. A routine that doesn't catch it ends quietly.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "a wait was cancelled"; }
};

/// Copies share one flag. Assign a new token to begin afresh.
class CancelToken {
 public:
  void Cancel() const { *cancelled = true; }
  bool IsCancelled() const { return *cancelled; }

 private:
  std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

/// Something to `co_await`. Waits are looked at once a frame, from the frame after the one that they began
/// in.
class Wait {
 public:
  enum class Phase { Frame, PhysicsStep, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {
    if (IsCancelled()) throw Cancelled();
  }

  virtual bool IsOver() const { return true; }
  bool IsCancelled() const { return token && token->IsCancelled(); }

 protected:
  explicit Wait(Phase phase = Phase::Frame, std::optional<CancelToken> token = {})
      : phase(phase), token(std::move(token)) {}
  ~Wait() = default;

 private:
  Phase phase;
  std::optional<CancelToken> token;
};

struct NextFrame final : Wait {
  explicit NextFrame(std::optional<CancelToken> token = {}) : Wait(Phase::Frame, std::move(token)) {}
};

/// Resumes after the next step of the physics world.
struct NextPhysicsStep final : Wait {
  NextPhysicsStep() : Wait(Phase::PhysicsStep) {}
};

/// Resumes after this frame is drawn; one begun in that phase, after the next.
struct EndOfFrame final : Wait {
  explicit EndOfFrame(std::optional<CancelToken> token = {}) : Wait(Phase::EndOfFrame, std::move(token)) {}
};

/// Game time.
class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds, std::optional<CancelToken> token = {});
  bool IsOver() const override;

 private:
  double end;
};

class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(double seconds, std::optional<CancelToken> token = {});
  bool IsOver() const override;

 private:
  double end;
};

/// Doesn't wait at all when the condition holds already.
class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition, std::optional<CancelToken> token = {})
      : Wait(Phase::Frame, std::move(token)), condition(std::move(condition)) {}
  bool await_ready() const { return IsOver(); }
  bool IsOver() const override { return condition(); }

 private:
  std::function<bool()> condition;
};

/// Waits for the first of the started routines to end, and gives its index. The others go on.
Task<size_t> FirstOf(std::vector<RoutineHandle> routines);

} // namespace Engine
