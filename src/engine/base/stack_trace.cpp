/*
 * Captures the current call stack as text for a log level, if that level's setting asks for it;
 * the settings are atomic, so one thread may change them while another logs.
 */
#include "engine/base/stack_trace.h"

#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>

namespace Engine::Log {
namespace {

std::array<std::atomic<StackTrace>, size_t(Level::Error) + 1> settings;

} // namespace

StackTrace SetStackTrace(Level level, StackTrace setting) {
  return settings[size_t(level)].exchange(setting);
}

std::string StackTraceFor(Level level) {
  if (settings[size_t(level)] == StackTrace::None) return {};
  std::array<void*, 32> frames;
  const int count = backtrace(frames.data(), int(frames.size()));
  const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
  std::string trace;
  // Frame 0 is this function itself, so the trace starts at 1.
  for (int i = 1; names && i < count; ++i) trace += fmt::format("\n  {}", names[i]);
  return trace;
}

} // namespace Engine::Log
