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

  Launch(launch, {.display = ApplicationOptions::Display::Window, .seed = std::random_device()()})->Run();
  if (!Platform::Failure().empty()) throw FatalError(Platform::Failure());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "ferrowin: {}\n", error.what());
  return 1;
}
