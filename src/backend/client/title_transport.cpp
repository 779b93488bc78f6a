/*
 * Turns the two-step `Exchange` into a single answer on the main thread, and builds the JSON
 * envelope for a failed call.
 */
#include "backend/client/title_transport.h"

#include <memory>

#include "engine/base/value.h"

namespace Ferrowin {

void ITitleTransport::Send(TitleCall call, Owner owner, Answer answer) {
  // Both callbacks share this string, because they run after one another on different threads.
  const auto envelope = std::make_shared<std::string>();
  Exchange(
      std::move(call), owner, [envelope](const std::string& text) { *envelope = text; },
      [envelope, answer = std::move(answer)] { answer(*envelope); });
}

std::string ITitleTransport::Unreachable(const std::string& reason) {
  return ToJson(Value::Map{{"code", 503},
                           {"status", "ServiceUnavailable"},
                           {"error", "ConnectionError"},
                           {"errorMessage", reason}});
}

} // namespace Ferrowin
