#pragma once

#include <iosfwd>
#include <span>

#include "drive/driver.h"

namespace Drive {

/// A line that is no command.
struct BadScript : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The words of a line after the command's name.
struct Arguments : std::vector<std::string> {
  double Number(size_t index) const { return std::stod(at(index)); }
  int Whole(size_t index) const { return std::stoi(at(index)); }
  Vec2 Pixel(size_t index) const { return {Number(index), Number(index + 1)}; }
};

/// One form of a command.
struct Command {
  std::string_view name;
  /// A letter for each argument: `n` a number, `t` seconds, `i` a whole number, `k` a state key, `w` any
  /// word.
  std::string_view signature;
  void (*run)(Driver&, const Arguments&);
};

std::span<const Command> Commands();

/// A checked line, ready to run.
struct Line {
  const Command* command;
  Arguments arguments;
};

/// Nothing for a blank line or a comment. Throws `BadScript`.
std::optional<Line> ParseLine(const std::string& text);

/// Runs each line. What is thrown names the line that failed.
void RunScript(Driver& driver, std::istream& script);
void RunScript(Driver& driver, const std::string& script);
/// Throws `BadScript` as running would, but at once.
void CheckScript(const std::string& script);

} // namespace Drive
