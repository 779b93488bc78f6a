#include "app/launch.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/fatal_error.h"
#include "engine/base/files.h"
#include "engine/base/log_line.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace Ferrowin {
namespace {

constexpr int kIntroScene = 0;

Settings ReadSettings(const LaunchOptions& launch) {
  const bool named = !launch.settingsFile.empty();
  const std::string path = named ? launch.settingsFile : launch.dataFolder + "/settings.json";
  if (std::error_code ignored; !named && !std::filesystem::exists(path, ignored)) return {};

  const std::optional<std::string> text = Files::Read(path);
  if (!text) throw FatalError(fmt::format("the settings file {} can't be read", path));
  const std::optional<Value> json = ParseJson(*text);
  if (!json || !json->IsMap())
    throw FatalError(fmt::format("the settings file {} is not a JSON object", path));
  // Text elsewhere may be written as a number, but no title has an id that is empty or is not text.
  if (const Value* titleId = json->Find("titleId");
      titleId && (!titleId->IsString() || titleId->AsString().empty()))
    throw FatalError(
        fmt::format("the settings file {} is wrong: titleId: expected text that is not empty", path));
  try {
    return Authored::ReadAs<Settings>(*json);
  } catch (const ContentError& error) {
    throw FatalError(fmt::format("the settings file {} is wrong: {}", path, error.what()));
  }
}

/// Better to refuse to start than to fail at the first mission of a later episode.
void CheckBundles() {
  const Value names = ParseJson(Resources::Text("bundles").value()).value();
  for (const Value& name : names.AsList()) Bundle::ReadFile(name.AsString());
}

} // namespace

std::unique_ptr<Application> Launch(const LaunchOptions& launch, ApplicationOptions engine) {
  Log::SetThreshold(launch.verbose ? Log::Level::Info : Log::Level::Warning);
  Settings settings = ReadSettings(launch);
  settings.debug = launch.debug;
  engine.title = "Ferrowin";
  engine.dataFolder = launch.dataFolder;
  auto application = std::make_unique<Application>(engine);
  Settings::Current() = std::move(settings);
  CheckBundles();
  Scenes::Load(kIntroScene);
  return application;
}

} // namespace Ferrowin
