#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prelude.h"

/// The log goes to standard error. Any thread may write to it. `log.h` formats lines; this header, which
/// brings in no formatting library, only writes whole ones.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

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
    Write(Level::Error, std::string("Exception: ") + exception.what());
    return false;
  }
}

} // namespace Engine::Log
