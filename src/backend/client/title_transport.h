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
  /// Runs off the main thread, so that a large reply can be read there while frames go on. It must not
  /// touch the scene.
  using Read = std::function<void(const std::string& envelope)>;
  /// Runs on the main thread, once `Read` has finished.
  using Done = std::function<void()>;
  using Answer = std::function<void(const std::string& envelope)>;

  virtual ~ITitleTransport() = default;

  /// Calls reach the title in order, on the backend's lane of background work. `read` runs once with the
  /// envelope, and then `done` once, on the main thread in a later frame. When the title can't be reached the
  /// envelope is `Unreachable`'s.
  virtual void Exchange(TitleCall call, Owner owner, Read read, Done done) = 0;
  /// Tells titles apart. Empty for the local one.
  virtual std::string Address() const { return {}; }

  /// The same, with the envelope handed to `answer` on the main thread.
  void Send(TitleCall call, Owner owner, Answer answer);

 protected:
  static std::string Unreachable(const std::string& reason);
};

} // namespace Ferrowin
