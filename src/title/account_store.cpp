/*
 * Keeps accounts, user data and tags in one SQLite file and moves an Account between its rows and
 * memory. Opening follows fixed steps: a missing file is built under a temporary name and renamed,
 * the header is checked, and only then does SQLite open the file and Prepare test it. The methods
 * that read and write rows open no transaction of their own, so a caller that needs several to
 * hold together, such as Load and then Save, wraps them in Transact. The two static checks use
 * their own read-only connection and need no store.
 */
#include "title/account_store.h"

#include "title/local_title.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Title {
namespace {

constexpr int kBusyMilliseconds = 2000;
// Must match the user_version that kSchema sets at its end, since Prepare refuses a file with
// another number.
constexpr int kSchemaVersion = 1;
// Save inserts by position without naming columns, so the column order here and the order of its
// values must change together. The CHECK on amount makes a negative count fail its statement.
constexpr const char* kSchema = R"(
  CREATE TABLE accounts (
    id INTEGER PRIMARY KEY, login TEXT NOT NULL UNIQUE, items_granted INTEGER NOT NULL DEFAULT 0,
    last_reward_day INTEGER NOT NULL DEFAULT -1, boxes_opened INTEGER NOT NULL DEFAULT 0,
    character_rank INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE items (
    account INTEGER NOT NULL, position INTEGER NOT NULL, instance TEXT NOT NULL, item TEXT NOT NULL,
    uses INTEGER NOT NULL, rank INTEGER NOT NULL, unlocks_at INTEGER NOT NULL, PRIMARY KEY (account, position));
  CREATE TABLE slots (
    account INTEGER NOT NULL, position INTEGER NOT NULL, instance TEXT NOT NULL, PRIMARY KEY (account, position));
  CREATE TABLE counts (
    account INTEGER NOT NULL, kind TEXT NOT NULL, key TEXT NOT NULL, amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (account, kind, key));
  CREATE TABLE user_data (
    account INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (account, key));
  CREATE TABLE tags (account INTEGER NOT NULL, tag TEXT NOT NULL, PRIMARY KEY (account, tag));
  PRAGMA user_version = 1;
)";

// Load and Save both walk this table, and the text is what the kind column stores. If a kind were
// renamed, Load would no longer find the old rows and the next Save would delete them.
constexpr std::pair<const char*, Counts Account::*> kCountKinds[] = {{"balance", &Account::balances},
                                                                     {"token", &Account::tokens},
                                                                     {"rating", &Account::ratings},
                                                                     {"credit", &Account::credits}};

/// SQLite takes a file of fewer bytes than its header for an empty database, and would start it afresh.
/// Gives the path of a file that is a database or not there yet.
const std::string& RequireHeader(const std::string& path) {
  // The array's closing null is the sixteenth byte of SQLite's header, so comparing by sizeof
  // takes it in. An empty file leaves the buffer all zeros and is refused.
  static constexpr char kHeader[] = "SQLite format 3";
  if (std::error_code missing; !std::filesystem::exists(path, missing)) return path;
  char found[sizeof kHeader] = {};
  std::ifstream(path, std::ios::binary).read(found, sizeof found);
  if (std::string_view(found, sizeof found) != std::string_view(kHeader, sizeof kHeader)) {
    throw std::runtime_error("it is not a database");
  }
  return path;
}

/// The file could not be made; there was none before, so there is nothing to restore.
struct MakeFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

// The journal goes too, because SQLite could take a leftover one for an interrupted transaction of
// the next file with that name and roll it back into it.
void RemoveWithJournal(const std::string& path) {
  std::remove(path.c_str());
  std::remove((path + "-journal").c_str());
}

bool IsDiskFull(const SQLite::Exception& error, const SQLite::Database* database) {
  // A full disk or a used-up quota can also surface as a general I/O error, so the system's number
  // is consulted as well. When opening failed there is no connection to ask.
  const int system = database ? sqlite3_system_errno(database->getHandle()) : 0;
  return error.getErrorCode() == SQLITE_FULL || system == ENOSPC || system == EDQUOT;
}

// A rename is recorded in the folder, not in the file, so the folder is synced to let the new name
// survive a power cut. Failure is ignored, as the file itself is already complete.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

/// Under another name until the schema is on disk, so that a kill or a full disk never leaves a file of that
/// name that is not a title database. What an earlier such try left has never been used, and goes.
void MakeWhole(const std::string& path) {
  const std::string unfinished = path + ".new";
  RemoveWithJournal(unfinished);
  std::optional<SQLite::Database> database;
  try {
    database.emplace(unfinished, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    database->exec("PRAGMA synchronous = EXTRA");
    SQLite::Transaction transaction(*database, SQLite::TransactionBehavior::IMMEDIATE);
    database->exec(kSchema);
    transaction.commit();
  } catch (const SQLite::Exception& error) {
    // The cause is read before the reset, which closes the handle it is read from. Closing then
    // comes before removal, so no connection is left open on the deleted files.
    const bool full = IsDiskFull(error, database ? &*database : nullptr);
    database.reset();
    RemoveWithJournal(unfinished);
    if (full) throw MakeFailure("the disk is full: there is no room to make " + path);
    throw MakeFailure("Cannot make " + path + " (" + error.what() + ")");
  }
  database.reset();
  if (std::rename(unfinished.c_str(), path.c_str()) != 0) {
    // Copied at once, since the removals below may overwrite errno.
    const int error = errno;
    RemoveWithJournal(unfinished);
    if (error == ENOSPC || error == EDQUOT)
      throw MakeFailure("the disk is full: there is no room to make " + path);
    throw MakeFailure("Cannot make " + path + " (" + std::strerror(error) + ")");
  }
  SyncFolder(std::filesystem::path(path).parent_path());
}

/// Makes the file first when it is not there.
const std::string& MadeWhole(const std::string& path) {
  // An error from the check itself, such as a folder that may not be searched, is not taken for
  // absence: nothing is made, and opening the file is left to report the trouble.
  if (std::error_code missing; path != ":memory:" && !std::filesystem::exists(path, missing) && !missing) {
    MakeWhole(path);
  }
  return path;
}

template <class... Values>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Values&... values) {
  SQLite::Statement statement(database, sql);
  SQLite::bind(statement, values...);
  return statement;
}

} // namespace

// The try block also covers the member initialiser, so a failed open is reported with the path
// just like a failed Prepare. MakeFailure is caught first because it is a std::exception too, and
// its message already names the file.
AccountStore::AccountStore(const std::string& path) try
    : database(RequireHeader(MadeWhole(path)), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
               kBusyMilliseconds) {
  Prepare();
} catch (const MakeFailure&) {
  throw;
} catch (const std::exception& error) {
  throw UnusableDatabase(path, error.what());
}

bool AccountStore::MayHoldAccounts(const std::string& path) {
  std::error_code missing;
  // On failure file_size gives a huge value, not 0, and sets the error. The next line then tells
  // the cases apart: for a missing file exists clears the error and the answer is false, while
  // another failure gives true.
  if (std::filesystem::file_size(path, missing) == 0 && !missing) return false;
  if (missing) return std::filesystem::exists(path, missing) || missing;
  try {
    SQLite::Database database(RequireHeader(path), SQLite::OPEN_READONLY);
    return database.execAndGet("SELECT EXISTS (SELECT 1 FROM accounts)").getInt() != 0;
  } catch (const std::exception&) {
    return true; // what can't be read may hold anything
  }
}

bool AccountStore::HoldsAccountOf(const std::string& path, const std::string& id) {
  try {
    SQLite::Database database(RequireHeader(path), SQLite::OPEN_READONLY);
    // For the login "CustomId:a:b", instr finds the first colon at 9 and substr starts at 10,
    // which gives "a:b". An id may therefore hold colons itself.
    auto found =
        Query(database,
              "SELECT EXISTS (SELECT 1 FROM accounts WHERE substr(login, instr(login, ':') + 1) = ?)", id);
    return found.executeStep() && found.getColumn(0).getInt() != 0;
  } catch (const std::exception&) {
    return false;
  }
}

void AccountStore::Prepare() {
  // SQLite opens a write-protected file for reading only, and every result would then fail to be saved.
  if (sqlite3_db_readonly(database.getHandle(), "main") == 1) throw std::runtime_error("it is read-only");
  if (database.execAndGet("PRAGMA integrity_check").getString() != "ok") {
    throw std::runtime_error("the file is damaged");
  }
  // A rollback journal rather than a write-ahead log, whose checkpoint would write to a file that we only
  // read.
  database.exec("PRAGMA synchronous = EXTRA");
  Transact([this] {
    if (database.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) {
      // A file is made with its schema before it takes its name, so one without is not ours to fill.
      if (*sqlite3_db_filename(database.getHandle(), "main") != '\0')
        throw std::runtime_error("it holds no title database");
      // Reached by a database without a file name, such as ":memory:".
      database.exec(kSchema);
    }
    if (database.execAndGet("PRAGMA user_version").getInt() != kSchemaVersion) {
      throw std::runtime_error("it is not a title database of this version");
    }
  });
}

void AccountStore::Transact(const std::function<void()>& work) {
  // Taking the write lock first lets a second copy of the game wait its turn instead of failing half-way.
  SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
  // An exception skips the commit, and the transaction's destructor rolls back. SQLite has no
  // nested BEGIN, so the work passed in must not call Transact again.
  work();
  transaction.commit();
}

int AccountStore::SystemError() const { return sqlite3_system_errno(database.getHandle()); }

std::optional<std::int64_t> AccountStore::FindAccount(const std::string& login) {
  auto row = Query(database, "SELECT id FROM accounts WHERE login = ?", login);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getInt64();
}

std::int64_t AccountStore::AddAccount(const std::string& login) {
  Query(database, "INSERT INTO accounts (login) VALUES (?)", login).exec();
  // The id column is an INTEGER PRIMARY KEY, which SQLite makes the same as the rowid. The other
  // columns start at the schema's defaults, so starting items and balances are up to the caller.
  return database.getLastInsertRowid();
}

Account AccountStore::Load(std::int64_t id) {
  auto row = Query(
      database,
      "SELECT items_granted, last_reward_day, boxes_opened, character_rank FROM accounts WHERE id = ?", id);
  Require(row.executeStep(), Reason::AccountNotFound, "Account not found");
  Account account;
  account.id = id;
  account.itemsGranted = row.getColumn(0).getInt64();
  account.lastRewardDay = row.getColumn(1).getInt64();
  account.boxesOpened = row.getColumn(2).getInt();
  account.characterRank = row.getColumn(3).getInt();

  auto item = Query(
      database,
      "SELECT instance, item, uses, rank, unlocks_at FROM items WHERE account = ? ORDER BY position", id);
  while (item.executeStep()) {
    account.items.push_back({item.getColumn(0).getString(), item.getColumn(1).getString(),
                             item.getColumn(2).getInt(), item.getColumn(3).getInt(),
                             item.getColumn(4).getInt64()});
  }
  auto slot = Query(database, "SELECT instance FROM slots WHERE account = ? ORDER BY position", id);
  while (slot.executeStep()) account.slots.push_back(slot.getColumn(0).getString());
  for (const auto& [kind, counts] : kCountKinds) {
    auto count = Query(database, "SELECT key, amount FROM counts WHERE account = ? AND kind = ?", id, kind);
    while (count.executeStep())
      (account.*counts)[count.getColumn(0).getString()] = count.getColumn(1).getInt();
  }
  return account;
}

void AccountStore::Save(const Account& account) {
  const std::int64_t id = account.id;
  Query(database,
        "UPDATE accounts SET items_granted = ?, last_reward_day = ?, boxes_opened = ?, character_rank = ? "
        "WHERE id = ?",
        account.itemsGranted, account.lastRewardDay, account.boxesOpened, account.characterRank, id)
      .exec();
  // Rows are replaced wholesale: without the deletes the inserts would clash with the old primary
  // keys, and removed items would stay. User data and tags are not part of Account and are left
  // alone.
  for (const char* sql : {"DELETE FROM items WHERE account = ?", "DELETE FROM slots WHERE account = ?",
                          "DELETE FROM counts WHERE account = ?"}) {
    Query(database, sql, id).exec();
  }
  for (int position = 0; const Item& item : account.items) {
    Query(database, "INSERT INTO items VALUES (?, ?, ?, ?, ?, ?, ?)", id, position++, item.instanceId,
          item.itemId, item.uses, item.rank, item.unlocksAt)
        .exec();
  }
  // Empty slots are written too, since the number of rows is how Load learns the number of slots.
  for (int position = 0; const std::string& slot : account.slots) {
    Query(database, "INSERT INTO slots VALUES (?, ?, ?)", id, position++, slot).exec();
  }
  for (const auto& [kind, counts] : kCountKinds) {
    for (const auto& [key, amount] : account.*counts) {
      Query(database, "INSERT INTO counts VALUES (?, ?, ?, ?)", id, kind, key, amount).exec();
    }
  }
}

Texts AccountStore::UserData(std::int64_t id) {
  Texts records;
  auto row = Query(database, "SELECT key, value FROM user_data WHERE account = ?", id);
  while (row.executeStep()) records[row.getColumn(0).getString()] = row.getColumn(1).getString();
  return records;
}

void AccountStore::SetUserData(std::int64_t id, const std::string& key, const std::string& value) {
  Query(database, "INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", id, key, value).exec();
}

void AccountStore::RemoveUserData(std::int64_t id, const std::string& key) {
  Query(database, "DELETE FROM user_data WHERE account = ? AND key = ?", id, key).exec();
}

// In SQLite length counts characters in text but bytes in a blob, hence the casts: "é" in UTF-8
// counts as 2, not 1. The sum over no rows is NULL, which coalesce turns into 0, and the aggregate
// gives its one row even then.
StoredSize AccountStore::UserDataSize(std::int64_t id) {
  auto row =
      Query(database,
            "SELECT count(*), coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) "
            "FROM user_data WHERE account = ?",
            id);
  row.executeStep();
  return {row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

void AccountStore::ClearUserData(std::int64_t id) {
  Query(database, "DELETE FROM user_data WHERE account = ?", id).exec();
}

std::vector<std::string> AccountStore::Tags(std::int64_t id) {
  std::vector<std::string> tags;
  auto row = Query(database, "SELECT tag FROM tags WHERE account = ?", id);
  while (row.executeStep()) tags.push_back(row.getColumn(0).getString());
  return tags;
}

} // namespace Title
