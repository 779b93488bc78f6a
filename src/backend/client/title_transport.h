#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace Ferrowin {

struct TitleCall {
  std::string name;   ///< "GetUserInventory"
  std::string json;   ///< The request.
  std::string ticket; ///< Empty before the login. A secret: never log it.
};

/// The way to the backend title: a call name and JSON in, JSON out.
class ITitleTransport {
 public:
  using Answer = std::function<void(const std::string& envelope)>;

  virtual ~ITitleTransport() = default;

  /// Calls reach the title in order, on the backend's lane of background work. `answer` runs once, on the
  /// main thread in a later frame. When the title can't be reached it gets `Unreachable`'s envelope.
  virtual void Send(TitleCall call, Owner owner, Answer answer) = 0;

 protected:
  static std::string Unreachable(const std::string& reason);
};

} // namespace Ferrowin
