// Plays the real game from a script, as fast as it can.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/script.h"
#include "engine/base/files.h"

namespace {

using namespace Drive;

// Exit statuses: 1 when the run fails, 2 when the command line or the script can't be understood.
constexpr int kFailed = 1;
constexpr int kBadScript = 2;

// Goes to stderr, so that stdout holds just what the script prints.
int Report(const std::exception& error, int status) {
  fmt::print(stderr, "ferrowin-drive: {}\n", error.what());
  return status;
}

void Play(const DriverOptions& options, const std::string& scriptFile) {
  // Standard input is run as it arrives, so a bad line in it is found only after the lines before
  // it have run.
  if (scriptFile == "-") {
    Driver driver(options);
    return RunScript(driver, std::cin);
  }
  const std::optional<std::string> script = Files::Read(scriptFile);
  if (!script) throw BadScript(scriptFile + " can't be read");
  // Comes before the driver, which starts the game, so a mistake in the last line is reported at
  // once.
  CheckScript(*script);
  Driver driver(options);
  RunScript(driver, *script);
}

} // namespace

int main(int argc, char** argv) try {
  CLI::App parser("Plays Ferrowin from a script; docs/architecture.md lists the commands.");
  DriverOptions options;
  std::string scriptFile;
  std::array size{options.screenSize.x, options.screenSize.y};
  options.launch.AddTo(parser);
  parser.add_option("--seed", options.seed, "Seeds all randomness");
  parser.add_flag("--draw", options.draw, "Draw with GL, so that pictures can be taken");
  parser.add_flag("--watch", options.watch, "Draw every frame, as a window would (with --draw)");
  parser.add_option("--fps", options.fps, "Frames in a second of the virtual clock")
      ->check(CLI::Range(1, 1000));
  // `720x1280` splits into two numbers, and the range holds for each.
  parser.add_option("--size", size, "The screen, as WIDTHxHEIGHT")
      ->delimiter('x')
      ->check(CLI::Range(64, 4096));
  parser.add_option("script", scriptFile, "A file, or - for standard input")->required();
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // `CLI::Success` is a `ParseError` too, so without this handler a call for help would end as a
    // failure.
    return parser.exit(help);
  }
  // Has to follow the parsing, which fills `size`, and come before `Play`, which hands the options
  // to the driver.
  options.screenSize = {size[0], size[1]};
  Play(options, scriptFile);
  return 0;
} catch (const CLI::ParseError& error) {
  return Report(error, kBadScript);
} catch (const BadScript& error) {
  return Report(error, kBadScript);
} catch (const std::exception& error) {
  return Report(error, kFailed);
}
