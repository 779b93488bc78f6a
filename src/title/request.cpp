/*
 * Turns requests down by throwing `Refusal`, and reads typed members out of JSON sent by a client,
 * so that callers get either a usable value or an exception.
 */
#include "title/request.h"

#include <algorithm>
#include <climits>

namespace Title {

void Require(bool condition, Reason reason, const char* message) {
  if (!condition) throw Refusal(reason, message);
}

bool Params::Has(const char* name) const { return object.contains(name) && !object[name].is_null(); }

const Json& Params::Member(const char* name, Json::value_t type) const {
  if (!Has(name) || object[name].type() != type) {
    throw Refusal(Reason::InvalidParams, std::string(name) + " is missing or of the wrong type");
  }
  return object[name];
}

std::string Params::Text(const char* name) const { return Member(name, Json::value_t::string); }

bool Params::Flag(const char* name) const { return Member(name, Json::value_t::boolean); }

int Params::Integer(const char* name) const {
  // The parser stores whole numbers of 0 or more as unsigned, a type that `Member` would refuse
  // below. They are capped here: 5000000000 becomes `INT_MAX`.
  if (Has(name) && object[name].is_number_unsigned()) {
    return static_cast<int>(std::min<std::uint64_t>(object[name].get<std::uint64_t>(), INT_MAX));
  }
  // Only negative numbers from parsed text get this far, and a fraction such as 2.0 is refused.
  const auto number = Member(name, Json::value_t::number_integer).get<std::int64_t>();
  return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

} // namespace Title
