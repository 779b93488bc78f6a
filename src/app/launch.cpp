#include "app/launch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/fatal_error.h"
#include "engine/base/log_line.h"
#include "engine/device/data_folder.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "title/local_title.h"

namespace Ferrowin {
namespace {

constexpr int kIntroScene = 0;

constexpr std::streamsize kMostSettingsBytes = 1 << 20;
constexpr int kMostPort = 65535;
constexpr double kMostTimeoutSeconds = 24 * 60 * 60;

/// Nothing when the file can't be read; throws when it is larger than any settings file.
std::optional<std::string> ReadSettingsFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(kMostSettingsBytes + 1, '\0');
  file.read(text.data(), std::streamsize(text.size()));
  if (file.bad()) return std::nullopt;
  if (file.gcount() > kMostSettingsBytes)
    throw FatalError(fmt::format("the settings file {} is larger than 1 MB", path));
  text.resize(std::size_t(file.gcount()));
  return text;
}

/// Each address is opened or asked for as it stands, so one of another kind, or a number, is a mistake.
std::optional<std::string> CheckAddress(const Value& json, const char* group, const char* key) {
  const Value* members = json.Find(group);
  const Value* address = members && members->IsMap() ? members->Find(key) : nullptr;
  if (!address) return std::nullopt;
  std::string scheme = address->IsString() ? address->AsString().substr(0, 8) : "?";
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (scheme.empty() || scheme.starts_with("http://") || scheme.starts_with("https://")) return std::nullopt;
  return fmt::format("{}: {}: expected an http or https address", group, key);
}

std::optional<std::string> FindMistake(const Value& json, const Settings& settings) {
  for (const auto& [group, key] : {std::pair{"backend", "url"},
                                   {"addresses", "store"},
                                   {"addresses", "privacyPolicy"},
                                   {"addresses", "termsOfService"}}) {
    if (auto mistake = CheckAddress(json, group, key)) return mistake;
  }
  if (settings.mail.port < 1 || settings.mail.port > kMostPort)
    return fmt::format("mail: port: expected a whole number from 1 to {}", kMostPort);
  if (!(settings.mail.timeoutSeconds >= 0 && settings.mail.timeoutSeconds <= kMostTimeoutSeconds))
    return fmt::format("mail: timeoutSeconds: expected seconds from 0 to {}", kMostTimeoutSeconds);
  return std::nullopt;
}

Settings ReadSettings(const LaunchOptions& launch) {
  const bool named = !launch.settingsFile.empty();
  const std::string path = named ? launch.settingsFile : launch.dataFolder + "/settings.json";
  if (std::error_code ignored; !named && !std::filesystem::exists(path, ignored)) return {};
  const std::optional<std::string> text = ReadSettingsFile(path);
  if (!text) throw FatalError(fmt::format("the settings file {} can't be read", path));
  const std::optional<Value> json = ParseJson(*text);
  if (!json || !json->IsMap())
    throw FatalError(fmt::format("the settings file {} is not a JSON object", path));
  // Text elsewhere may be written as a number, but no title has an id that is empty or is not text.
  if (const Value* titleId = json->Find("titleId");
      titleId && (!titleId->IsString() || titleId->AsString().empty()))
    throw FatalError(
        fmt::format("the settings file {} is wrong: titleId: expected text that is not empty", path));
  Settings settings;
  try {
    settings = Authored::ReadAs<Settings>(*json);
  } catch (const ContentError& error) {
    throw FatalError(fmt::format("the settings file {} is wrong: {}", path, error.what()));
  }
  if (const auto mistake = FindMistake(*json, settings))
    throw FatalError(fmt::format("the settings file {} is wrong: {}", path, *mistake));
  return settings;
}

/// Without its preferences a player who has played would start afresh, and their account would be out of
/// reach for good.
void RefuseNewPreferencesBesideAnAccount() {
  const std::string title = DataFolder::PathOf("title.db");
  if (!Title::LocalTitle::MayHoldAccounts(title)) return;
  throw FatalError(
      fmt::format("{} is missing or empty, yet {} holds a player's account: nothing was changed; "
                  "restore the file, or move both away to start a new account",
                  DataFolder::PathOf("preferences.db"), title));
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
  engine.beforeNewPreferences = RefuseNewPreferencesBesideAnAccount;
  auto application = std::make_unique<Application>(engine);
  Settings::Current() = std::move(settings);
  CheckBundles();
  Scenes::Load(kIntroScene);
  return application;
}

} // namespace Ferrowin
