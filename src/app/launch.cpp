#include "app/launch.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>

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

/// Nothing when the file can't be read; throws when it is larger than any settings file, or is no file at all
/// (a pipe, whose reading would wait for ever, or a device).
std::optional<std::string> ReadSettingsFile(const std::string& path) {
  std::error_code missing;
  const auto kind = std::filesystem::status(path, missing).type();
  if (!missing && kind != std::filesystem::file_type::regular)
    throw FatalError(fmt::format("the settings file {} is not a regular file", path));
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

/// The host of an http or https address, as an address's reader takes it: between the scheme and the path,
/// without a login or a port.
std::string_view HostOf(std::string_view address) {
  address.remove_prefix(address.find("://") + 3);
  address = address.substr(0, address.find_first_of("/?#"));
  if (const auto login = address.rfind('@'); login != address.npos) address.remove_prefix(login + 1);
  if (address.starts_with('[')) return address.substr(0, address.find(']') + 1);
  return address.substr(0, address.find(':'));
}

bool IsLoopback(std::string_view host) {
  std::string lower(host);
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (lower == "localhost" || lower == "[::1]") return true;
  in_addr address{};
  return inet_pton(AF_INET, lower.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

/// The title is reached in the clear only on this machine, and a call to it carries the player's ticket.
std::optional<std::string> CheckTitleAddress(const Value& json) {
  const Value* backend = json.Find("backend");
  const Value* url = backend && backend->IsMap() ? backend->Find("url") : nullptr;
  if (!url || !url->IsString() || url->AsString().empty()) return std::nullopt;
  const std::string& address = url->AsString();
  if (std::ranges::any_of(address, [](unsigned char letter) { return letter < 0x20 || letter == 0x7f; }))
    return "backend: url: expected an address without control characters";
  const std::string_view host = HostOf(address);
  if (host.empty() || host == "[]") return "backend: url: expected an address with a host";
  std::string scheme = address.substr(0, 5);
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (scheme == "http:" && !IsLoopback(host))
    return "backend: url: expected an https address, or http on this machine (localhost, 127.0.0.1, [::1])";
  return std::nullopt;
}

/// The reader's own complaint would give the whole range of a number.
std::optional<std::string> CheckPort(const Value& json) {
  const Value* mail = json.Find("mail");
  const Value* port = mail && mail->IsMap() ? mail->Find("port") : nullptr;
  if (!port || (port->IsInt() && port->AsInt() >= 1 && port->AsInt() <= kMostPort)) return std::nullopt;
  return fmt::format("mail: port: expected a whole number from 1 to {}", kMostPort);
}

std::optional<std::string> FindMistake(const Value& json, const Settings& settings) {
  for (const auto& [group, key] : {std::pair{"backend", "url"},
                                   {"addresses", "store"},
                                   {"addresses", "privacyPolicy"},
                                   {"addresses", "termsOfService"}}) {
    if (auto mistake = CheckAddress(json, group, key)) return mistake;
  }
  if (auto mistake = CheckTitleAddress(json)) return mistake;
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
  if (const auto mistake = CheckPort(*json))
    throw FatalError(fmt::format("the settings file {} is wrong: {}", path, *mistake));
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
  engine.keptWithPreferences = {"title.db"};
  auto application = std::make_unique<Application>(engine);
  Settings::Current() = std::move(settings);
  CheckBundles();
  Scenes::Load(kIntroScene);
  return application;
}

} // namespace Ferrowin
