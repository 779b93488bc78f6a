#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/launch.h"
#include "engine/base/fatal_error.h"
#include "engine/device/data_folder.h"
#include "engine/device/platform.h"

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

  auto game =
      Launch(launch, {.display = ApplicationOptions::Display::Window, .seed = std::random_device()()});
  game->Run();
  // The failure is the run's, and goes with it: hence a copy.
  const std::string failure = Platform::Failure(); // NOLINT(performance-unnecessary-copy-initialization)
  game.reset();
  if (!failure.empty()) throw FatalError(failure);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "ferrowin: {}\n", error.what());
  return 1;
}
