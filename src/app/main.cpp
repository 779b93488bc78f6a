#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "app/launch.h"
#include "engine/base/fatal_error.h"
#include "engine/base/log_line.h"
#include "engine/device/data_folder.h"
#include "engine/device/platform.h"

namespace {

/// Known once the options are read.
std::string dataFolder;

/// A game started from a desktop has no terminal to say why it did not open, so the line goes to the data
/// folder's log as well, and into a box on the screen.
void Tell(const std::string& line) noexcept {
  using namespace Ferrowin;
  try {
    fmt::print(stderr, "ferrowin: {}\n", line);
    if (dataFolder.empty()) return;
    if (std::error_code ignored; std::filesystem::is_directory(dataFolder, ignored)) {
      // As an info line, which the terminal has had already in its own words.
      Log::SetThreshold(Log::Level::Warning);
      Log::KeepIn((std::filesystem::path(dataFolder) / "log.txt").string());
      Log::Write(Log::Level::Info, "The game did not start: " + line);
      Log::KeepIn("");
    }
    Platform::ShowFailure("Ferrowin did not start", line);
  } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): nowhere is left to tell it
  }
}

} // namespace

int main(int argc, char** argv) try {
  using namespace Ferrowin;
  CLI::App parser("Ferrowin: drag to aim, release to fire, blow holes in the ground.");
  LaunchOptions launch;
  launch.AddTo(parser);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  }
  if (launch.dataFolder.empty()) launch.dataFolder = DataFolder::Default("ferrowin");
  dataFolder = launch.dataFolder;

  auto game =
      Launch(launch, {.display = ApplicationOptions::Display::Window, .seed = std::random_device()()});
  game->Run();
  // The failure is the run's, and goes with it: hence a copy.
  const std::string failure = Platform::Failure(); // NOLINT(performance-unnecessary-copy-initialization)
  game.reset();
  if (!failure.empty()) throw FatalError(failure);
  return 0;
} catch (const std::exception& error) {
  Tell(error.what());
  return 1;
}
