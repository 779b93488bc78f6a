/*
 * Reads a script line by line, finds the command that each line fits, and runs it or merely checks
 * it. Both ways share one loop, which puts the line's number and text before the message of an
 * error. Trouble in reading a line stays a `BadScript`, while other exceptions become a
 * `StepFailed` that also carries the game's state.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "drive/state.h"

namespace Drive {
namespace {

constexpr double kLargestNumber = 1e9;

template <class Number>
bool IsNumber(const std::string& word, double least) {
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up, so `12px` is refused, as is `1.5` for a whole number. The
  // bounds also turn away `inf` and `nan`.
  return error == std::errc() && end == word.data() + word.size() && number >= least &&
         number <= kLargestNumber;
}

bool Fits(char kind, const std::string& word) {
  switch (kind) {
    case 'n':
      return IsNumber<double>(word, -kLargestNumber);
    case 't':
      return IsNumber<double>(word, 0);
    case 'i':
      return IsNumber<int>(word, 0);
    case 'k':
      return IsStateKey(word);
    default:
      return true;
  }
}

void ForEachLine(std::istream& script, const std::function<void(const Line&)>& visit) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    const std::string where = fmt::format("line {}: {}", ++number, text);
    try {
      // Blank lines and those with only a comment give no line, but still count in the numbering.
      if (const std::optional<Line> line = ParseLine(text)) visit(*line);
    } catch (const BadScript& error) {
      throw BadScript(fmt::format("{}: {}", where, error.what()));
    } catch (const std::exception& error) {
      throw StepFailed(fmt::format("{}: {}\n{}", where, error.what(), ToJson(State())));
    }
  }
}

} // namespace

std::optional<Line> ParseLine(const std::string& text) {
  std::istringstream words(text.substr(0, text.find('#')));
  std::string name;
  if (!(words >> name)) return std::nullopt;
  Arguments arguments;
  // Quotes keep spaces within one argument: `"a b"` is one word.
  for (std::string word; words >> std::quoted(word);) arguments.push_back(word);

  for (const Command& command : Commands()) {
    // Lists of different lengths never match, so the number of arguments picks the row as well as
    // their kinds.
    if (command.name == name && std::ranges::equal(command.signature, arguments, Fits))
      return Line{&command, arguments};
  }
  const bool known = std::ranges::count(Commands(), name, &Command::name) > 0;
  throw BadScript(known ? "the arguments don't fit the command" : "there is no such command");
}

void RunScript(Driver& driver, std::istream& script) {
  ForEachLine(script, [&](const Line& line) { line.command->run(driver, line.arguments); });
}

void RunScript(Driver& driver, const std::string& script) {
  std::istringstream lines(script);
  RunScript(driver, lines);
}

void CheckScript(const std::string& script) {
  std::istringstream lines(script);
  // Parses each line and does nothing with it, so no game need be running.
  ForEachLine(lines, [](const Line&) {});
}

} // namespace Drive
