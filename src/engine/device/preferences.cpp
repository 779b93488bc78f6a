#include "engine/device/preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <charconv>
#include <map>
#include <optional>
#include <random>

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"

namespace Engine::Preferences {
namespace {

constexpr const char* kDeviceIdKey = "deviceId";
constexpr int kBusyMilliseconds = 2000;

std::optional<SQLite::Database> database;
std::map<std::string, std::string> values;

template <class... Texts>
void Execute(const char* sql, const Texts&... texts) {
  SQLite::Statement statement(database.value(), sql);
  int index = 0;
  (statement.bind(++index, texts), ...);
  statement.exec();
}

template <class... Texts>
void Store(const char* sql, const Texts&... texts) {
  try {
    Execute(sql, texts...);
  } catch (const std::exception& error) {
    Log::Error("A preference could not be stored: {}", error.what());
  }
}

// Not from the seeded generators: two installations must differ even under one seed.
std::string NewDeviceId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

void Open(const std::string& path) {
  try {
    database.emplace(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    Execute(
        "CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    Execute("INSERT OR IGNORE INTO preference VALUES (?, ?)", kDeviceIdKey, NewDeviceId());
    for (SQLite::Statement rows(*database, "SELECT key, value FROM preference"); rows.executeStep();) {
      values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    }
  } catch (const SQLite::Exception& error) {
    Close();
    throw FatalError(fmt::format("the preferences file {} can't be used: {}", path, error.what()));
  }
}

void Close() {
  database.reset();
  values.clear();
}

bool Has(const std::string& key) { return values.contains(key); }

int GetInt(const std::string& key, int fallback) {
  const std::string text = GetString(key);
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

std::string GetString(const std::string& key, const std::string& fallback) {
  return Has(key) ? values[key] : fallback;
}

void SetString(const std::string& key, const std::string& value) {
  values[key] = value;
  Store("INSERT OR REPLACE INTO preference VALUES (?, ?)", key, value);
}

void Remove(const std::string& key) {
  values.erase(key);
  Store("DELETE FROM preference WHERE key = ?", key);
}

std::string DeviceId() { return GetString(kDeviceIdKey); }

} // namespace Engine::Preferences
