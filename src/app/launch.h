#pragma once

#include <string>

#include "engine/application.h"

namespace Ferrowin {

/// What every program that runs the game takes on its command line.
struct LaunchOptions {
  std::string dataFolder;
  /// Without one, `settings.json` in the data folder is read if it is there.
  std::string settingsFile;
  bool debug = false;
  bool verbose = false;

  /// Adds the options to a CLI11 parser.
  template <class Parser>
  void AddTo(Parser& parser) {
    parser.add_option("--data-dir", dataFolder, "Where the account and preferences are kept")
        ->type_name("DIR");
    parser.add_option("--settings", settingsFile, "A JSON file of settings")->type_name("FILE");
    parser.add_flag("--debug", debug, "Offer the debug console on F1");
    parser.add_flag("--verbose", verbose, "Print info lines too; log.txt in the data folder has every line");
  }
};

/// Reads the settings, checks the content, starts the engine and asks for the intro scene.
/// Throws, with one plain line, when the game can't run.
std::unique_ptr<Engine::Application> Launch(const LaunchOptions& launch, Engine::ApplicationOptions engine);

} // namespace Ferrowin
