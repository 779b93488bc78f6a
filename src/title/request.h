#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Title {

using Json = nlohmann::ordered_json;

/// Why the title turned a request down. The numbers are the replies' error codes.
enum class Reason {
  InvalidParams = 1,
  NotAuthenticated,
  UnknownCall,
  AccountNotFound,
  ItemNotFound,
  NotForSale,
  AlreadyOwned,
  InsufficientFunds,
  InsufficientTokens,
  HighestRank,
  SlotUnavailable,
  StillLocked,
  PriceMismatch,
  InternalError,
  NotAllowed,
  DataLimitExceeded,
};

/// Thrown to turn a request down. Whatever the request had changed by then is dropped.
struct Refusal : std::runtime_error {
  Refusal(Reason reason, const std::string& message) : std::runtime_error(message), reason(reason) {}
  Reason reason;
};

/// Throws a `Refusal` unless the condition holds.
void Require(bool condition, Reason reason, const char* message);

/// The members of an object sent by a client. A missing or mistyped member is a `Refusal`.
/// This is a view: the JSON must outlive it.
class Params {
 public:
  explicit Params(const Json& object) : object(object) {}

  /// A null member counts as absent.
  bool Has(const char* name) const;
  const Json& Member(const char* name, Json::value_t type) const;
  std::string Text(const char* name) const;
  bool Flag(const char* name) const;
  /// A whole number, held within the range of `int`.
  int Integer(const char* name) const;
  Params Object(const char* name) const { return Params(Member(name, Json::value_t::object)); }

 private:
  const Json& object;
};

} // namespace Title
