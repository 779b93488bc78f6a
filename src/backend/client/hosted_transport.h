#pragma once

#include "backend/client/title_transport.h"

namespace Ferrowin {

/// Posts each call to `<url>/Client/<call>`.
class HostedTransport : public ITitleTransport {
 public:
  explicit HostedTransport(std::string url, double timeoutSeconds = 15);

  void Send(TitleCall call, Owner owner, Answer answer) override;

 private:
  std::string url;
  double timeoutSeconds;
};

} // namespace Ferrowin
