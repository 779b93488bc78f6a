#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` as one word of a shell line, whatever it holds: spaces, quotes and dollars included.
inline std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

} // namespace Engine
