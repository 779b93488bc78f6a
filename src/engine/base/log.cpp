/*
 * Sends a line to as many as three places: the terminal through spdlog, a size-capped file and a
 * listener. One state, made on first use, holds them all, and its mutex is held for the whole of a
 * write, so lines from several threads come in the same order everywhere. The threshold governs
 * the terminal only. Terminal and file get the mark-up rendered or dropped, the listener gets it
 * raw.
 */
#include "engine/base/log.h"

#include <fmt/chrono.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/log_markup.h"
#include "engine/base/stack_trace.h"

namespace Engine::Log {
namespace {

constexpr uintmax_t kMaxFileBytes = 1 << 20;

/// As https://no-color.org asks: a terminal, and no NO_COLOR that says anything.
bool TerminalTakesColour() {
  const char* refusal = std::getenv("NO_COLOR");
  return isatty(STDERR_FILENO) && !(refusal && *refusal);
}

struct State {
  State() {
    // This kind of sink has no lock of its own and relies on the one that Write holds.
    const auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_st>(
        colour ? spdlog::color_mode::always : spdlog::color_mode::never);
    logger.sinks().push_back(sink);
    logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
    logger.set_level(spdlog::level::warn);
  }

  const bool colour = TerminalTakesColour();
  spdlog::logger logger{"game"};
  std::function<void(Level, std::string_view)> listener;
  std::string file;
  // Atomic because ErrorCount reads it without the mutex.
  std::atomic<int> errors = 0;
  std::mutex mutex;
};

State& GetState() {
  // Never destroyed, so that static objects may log as the process ends.
  static State& state = *new State;
  return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warning:
      return spdlog::level::warn;
    default:
      return spdlog::level::err;
  }
}

/// As the terminal shows it, with the date.
std::string FileLine(Level level, std::string_view line) {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  // time_t holds whole seconds, so the rest is worked out apart: 12345 ms since the epoch leaves
  // 345.
  const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // Indexed by the value of Level, so the order must follow the enum's.
  constexpr std::string_view kNames[] = {"debug", "info", "warning", "error"};
  return fmt::format("{:%F %T}.{:03} {:<7} {}\n", fmt::localtime(system_clock::to_time_t(now)), milliseconds,
                     kNames[int(level)], line);
}

} // namespace

void Write(Level level, std::string_view line) {
  State& state = GetState();
  // Held until the listener returns, and not recursive: a listener must not call Write,
  // SetListener or KeepIn itself, or the thread would wait for itself.
  const std::scoped_lock lock(state.mutex);
  if (level == Level::Error) ++state.errors;
  const std::string trace = StackTraceFor(level);
  // The line goes in as an argument and not as the format, so braces in it print as they stand.
  if (state.logger.should_log(ToSpdlog(level)))
    state.logger.log(ToSpdlog(level), "{}{}", RenderMarkup(line, state.colour), trace);
  if (!state.file.empty())
    Files::AppendCapped(state.file, FileLine(level, RenderMarkup(line, false) + trace), kMaxFileBytes);
  if (state.listener) state.listener(level, line);
}

int ErrorCount() { return GetState().errors; }

void SetThreshold(Level level) { GetState().logger.set_level(ToSpdlog(level)); }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(GetState().mutex);
  GetState().listener = std::move(listener);
}

void KeepIn(const std::string& path) {
  const std::scoped_lock lock(GetState().mutex);
  GetState().file = path;
}

} // namespace Engine::Log
