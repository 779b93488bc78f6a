#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prelude.h"

/// The log goes to standard error, and to a file once there is one. Any thread may write to it. `log.h`
/// formats lines; this header, which brings in no formatting library, only writes whole ones.
namespace Engine::Log {

/// Debug lines are for whoever works on the game; info lines tell what it does.
enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Error lines written so far.
int ErrorCount();

/// Lines below `level`, warnings by default, are not printed. They still reach the file and the listener.
void SetThreshold(Level level);
void SetListener(std::function<void(Level, std::string_view)> listener);

/// Also keeps every line, mark-up dropped, at the end of the file at `path`, which is capped in size. An
/// empty path stops that.
void KeepIn(const std::string& path);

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
