#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

#include "engine/base/stack_trace.h"

namespace Engine::Log {
namespace {

struct State {
  State() { logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(Level, std::string_view)> listener;
  std::atomic<int> errors = 0;
  std::mutex mutex;
};

State& GetState() {
  // Never destroyed, so that static objects may log as the process ends.
  static State& state = *new State;
  return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  return level == Level::Info      ? spdlog::level::info
         : level == Level::Warning ? spdlog::level::warn
                                   : spdlog::level::err;
}

} // namespace

void Write(Level level, std::string_view line) {
  State& state = GetState();
  const std::scoped_lock lock(state.mutex);
  if (level == Level::Error) ++state.errors;
  state.logger.log(ToSpdlog(level), "{}{}", line, StackTraceFor(level));
  if (state.listener) state.listener(level, line);
}

int ErrorCount() { return GetState().errors; }

void SetThreshold(Level level) { GetState().logger.set_level(ToSpdlog(level)); }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(GetState().mutex);
  GetState().listener = std::move(listener);
}

} // namespace Engine::Log
