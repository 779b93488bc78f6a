/*
 * Formats a line with fmt and passes it to Write at the level of the function's name. The
 * formatting comes before the threshold is looked at, so a line that is not printed costs as much
 * to build.
 */
#pragma once

#include <fmt/core.h>

#include "engine/base/log_line.h"

namespace Engine::Log {

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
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

} // namespace Engine::Log
