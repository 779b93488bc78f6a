#pragma once

#include <SQLiteCpp/Database.h>

#include <functional>
#include <optional>

#include "title/account.h"

namespace Title {

struct StoredSize {
  std::int64_t keys = 0;
  std::int64_t bytes = 0; // of keys and values
};

/// The title's SQLite file.
class AccountStore {
 public:
  /// Opens or creates the file. A damaged, foreign or write-protected one is not written to: the exception
  /// names it.
  /// A missing file is made whole before it takes its name.
  explicit AccountStore(const std::string& path);

  /// Whether the file at `path` may hold an account: not when it is missing or empty, or can be read and
  /// holds none. It is only read.
  static bool MayHoldAccounts(const std::string& path);
  /// Whether an account of the database at `path` logs in with `id`, by any kind of login. It is only read.
  static bool HoldsAccountOf(const std::string& path, const std::string& id);

  /// Runs `work` as one transaction: on disk when this returns, undone if `work` throws.
  void Transact(const std::function<void()>& work);
  /// The system's error number of the file access that last failed, or 0.
  int SystemError() const;

  std::optional<std::int64_t> FindAccount(const std::string& login);
  std::int64_t AddAccount(const std::string& login);
  Account Load(std::int64_t id);
  void Save(const Account& account);

  Texts UserData(std::int64_t id);
  void SetUserData(std::int64_t id, const std::string& key, const std::string& value);
  void RemoveUserData(std::int64_t id, const std::string& key);
  StoredSize UserDataSize(std::int64_t id);
  void ClearUserData(std::int64_t id);
  std::vector<std::string> Tags(std::int64_t id);

 private:
  void Prepare();

  SQLite::Database database;
};

} // namespace Title
