#pragma once

#include "backend/client/title_transport.h"

namespace Ferrowin {

/// Posts each call to `<url>/Client/<call>`. A reply larger than `kMaxReplyBytes` is a failed call.
class HostedTransport : public ITitleTransport {
 public:
  // The largest honest reply is the login's, with the player's user data (the title keeps at most 1 MB),
  // the inventory and the title data: under 2 MB. A reply several times that is no honest one, and reading
  // it would cost the game many times its size in memory.
  static constexpr std::size_t kMaxReplyBytes = 8 << 20;

  explicit HostedTransport(std::string url, double timeoutSeconds = 15);

  void Exchange(TitleCall call, Owner owner, Read read, Done done) override;
  std::string Address() const override { return url; }

 private:
  std::string url;
  double timeoutSeconds;
};

} // namespace Ferrowin
