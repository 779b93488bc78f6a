#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Title {

/// One call to the title.
struct Request {
  std::string call;   // "GetUserInventory"
  std::string body;   // a JSON object
  std::string ticket; // from the login; empty before it
  double now = 0;     // the calendar, in Unix seconds
};

struct Reply {
  int status = 0;   // as in HTTP
  std::string body; // the JSON envelope
};

/// A database that is there but can't be used. It was left as it is.
struct UnusableDatabase : std::runtime_error {
  UnusableDatabase(const std::string& path, std::string cause)
      : runtime_error("Cannot use " + path + " (" + cause +
                      "). It was left as it is; restore it, or move it away to start a new account."),
        cause(std::move(cause)) {}

  std::string cause; ///< "it is read-only"
};

/// The backend service's side of the protocol, kept in one SQLite file. It trusts nothing that a client says.
class LocalTitle {
 public:
  /// `readContent` gives the text of a file of `content/title` by its bare name, and `seed` drives the drops.
  /// Makes a missing database whole before it takes its name. Throws, naming the file, when the database
  /// cannot be used or made.
  LocalTitle(const std::string& databasePath,
             const std::function<std::string(const std::string&)>& readContent, std::uint64_t seed);
  ~LocalTitle();

  /// Whether the database at `path` may hold a player's account: not when it is missing or empty, or holds
  /// none. It is only read.
  static bool MayHoldAccounts(const std::string& databasePath);
  /// Whether an account of the database at `path` logs in with `id`, by any kind of login. It is only read.
  static bool HoldsAccountOf(const std::string& databasePath, const std::string& id);

  /// Each call is one transaction, on disk before this returns. Safe from any thread; failures are replies.
  Reply Answer(const Request& request);

 private:
  class Service;
  std::unique_ptr<Service> service;
};

} // namespace Title
