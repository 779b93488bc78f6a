#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

#include "engine/prelude.h"

/// The log goes to standard error. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Error lines written so far.
int ErrorCount();

/// Lines below `level` are not printed. They still reach the listener.
void SetThreshold(Level level);
void SetListener(std::function<void(Level, std::string_view)> listener);

/// Runs `action`. What it throws is logged, so that one faulty callback doesn't end the frame.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& exception) {
    Error("Exception: {}", exception.what());
    return false;
  }
}

} // namespace Engine::Log
