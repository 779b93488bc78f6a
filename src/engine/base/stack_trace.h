#pragma once

#include <string>

#include "engine/base/log_line.h"

namespace Engine::Log {

enum class StackTrace { None, Full };

/// Whether lines of that level are printed with the calls that led to them. Gives the setting that it
/// replaces.
StackTrace SetStackTrace(Level level, StackTrace setting);

/// One line a call, each after a line feed; empty when the level has no traces.
std::string StackTraceFor(Level level);

} // namespace Engine::Log
