#include "engine/device/preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>

#include "engine/base/fatal_error.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/device/data_folder.h"

namespace Engine::Preferences {
namespace {

constexpr const char* kDeviceIdKey = "deviceId";
// Kept beside the id, so that a changed id is taken for damage and not for a new player. Files made before
// it have none, and are given one.
constexpr const char* kDeviceIdCheckKey = "deviceIdCheck";
constexpr std::size_t kDeviceIdDigits = 32;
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

std::string CheckOf(const std::string& deviceId) { return fmt::format("{:016x}", HashBytes(deviceId)); }

/// SQLite takes a file of fewer bytes than its header for an empty database, and would start it afresh.
bool HasDatabaseHeader(const std::string& path) {
  static constexpr char kHeader[] = "SQLite format 3";
  char found[sizeof kHeader] = {};
  std::ifstream(path, std::ios::binary).read(found, sizeof found);
  return std::string_view(found, sizeof found) == std::string_view(kHeader, sizeof kHeader);
}

void ReadValues() {
  for (SQLite::Statement rows(*database, "SELECT key, value FROM preference"); rows.executeStep();) {
    values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  }
}

void Create() {
  const std::string deviceId = NewDeviceId();
  SQLite::Transaction whole(*database);
  Execute("CREATE TABLE preference (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  Execute("INSERT INTO preference VALUES (?, ?), (?, ?)", kDeviceIdKey, deviceId, kDeviceIdCheckKey,
          CheckOf(deviceId));
  whole.commit();
}

bool IsDiskFull(const SQLite::Exception& error) {
  const int system = database ? sqlite3_system_errno(database->getHandle()) : 0;
  return error.getErrorCode() == SQLITE_FULL || system == ENOSPC || system == EDQUOT;
}

void RemoveWithJournal(const std::string& path) {
  std::remove(path.c_str());
  std::remove((path + "-journal").c_str());
}

/// Under another name until its first transaction is on disk, so that a kill or a full disk never leaves a
/// file of that name that holds no id. What an earlier such try left has never been used, and goes.
void Make(const std::string& path) {
  const std::string unfinished = path + ".new";
  RemoveWithJournal(unfinished);
  std::string failure;
  bool full = false;
  try {
    database.emplace(unfinished, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    Create();
    database.reset();
    if (std::rename(unfinished.c_str(), path.c_str()) == 0) {
      DataFolder::Sync(std::filesystem::path(path).parent_path());
      return;
    }
    full = errno == ENOSPC || errno == EDQUOT;
    failure = std::strerror(errno);
  } catch (const SQLite::Exception& error) {
    full = IsDiskFull(error);
    failure = error.what();
  }
  database.reset();
  RemoveWithJournal(unfinished);
  if (full) throw FatalError(fmt::format("the disk is full: there is no room to make {}", path));
  throw FatalError(fmt::format("the preferences file {} can't be made: {}", path, failure));
}

/// Why a file that is there can't be trusted with the account's id, or nothing. Nothing is written before
/// it has passed.
std::optional<std::string> FindDamage() {
  if (database->execAndGet("PRAGMA quick_check").getString() != "ok") return "it is damaged";
  SQLite::Statement tables(*database, "SELECT group_concat(name) FROM sqlite_master");
  if (!tables.executeStep() || tables.getColumn(0).getString() != "preference")
    return "it is not a preferences database";
  ReadValues();
  const std::string& deviceId = values[kDeviceIdKey];
  if (deviceId.size() != kDeviceIdDigits || deviceId.find_first_not_of("0123456789abcdef") != deviceId.npos)
    return "the device id in it is damaged";
  if (!values.contains(kDeviceIdCheckKey)) {
    values[kDeviceIdCheckKey] = CheckOf(deviceId);
    Execute("INSERT INTO preference VALUES (?, ?)", kDeviceIdCheckKey, values[kDeviceIdCheckKey]);
  }
  if (values[kDeviceIdCheckKey] != CheckOf(deviceId)) return "the device id in it is damaged";
  return std::nullopt;
}

bool IsMissingOrEmpty(const std::string& path) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  return missing ? !std::filesystem::exists(path, missing) : size == 0;
}

} // namespace

void Open(const std::string& path, const std::function<void()>& beforeMaking,
          const std::vector<std::string>& keptWith) {
  if (IsMissingOrEmpty(path)) {
    if (beforeMaking) beforeMaking();
    Make(path);
  }
  std::optional<std::string> damage;
  try {
    if (!HasDatabaseHeader(path)) {
      damage = "it is not a preferences database";
    } else {
      database.emplace(path, SQLite::OPEN_READWRITE, kBusyMilliseconds);
      // SQLite opens a write-protected file for reading only, and what the game notes in it would be lost.
      if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
        Close();
        throw FatalError(
            fmt::format("the preferences file {} can't be used: it is read-only. Nothing was "
                        "changed; let the game write to it",
                        path));
      }
      damage = FindDamage();
    }
  } catch (const SQLite::Exception& error) {
    damage = error.what();
  }
  if (!damage) return;
  Close();
  // Moved away alone, it would leave the account's other files refusing a new one.
  std::string others;
  for (const std::string& name : keptWith) {
    const std::string other = (std::filesystem::path(path).parent_path() / name).string();
    if (std::error_code ignored; std::filesystem::exists(other, ignored)) others += " and " + other;
  }
  throw FatalError(
      fmt::format("the preferences file {} can't be used: {}. It holds the id that finds the account, so it "
                  "was left as it is; restore it, or move it{} away to start a new account.",
                  path, *damage, others));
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
