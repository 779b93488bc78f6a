#include "backend/client/title_transport.h"

#include "engine/base/value.h"

namespace Ferrowin {

std::string ITitleTransport::Unreachable(const std::string& reason) {
  return ToJson(Value::Map{{"code", 503},
                           {"status", "ServiceUnavailable"},
                           {"error", "ConnectionError"},
                           {"errorMessage", reason}});
}

} // namespace Ferrowin
