#pragma once

#include <string>

#include "engine/base/run.h"
#include "engine/prelude.h"
#include "engine/scene/authored.h"

namespace Ferrowin {

/// What differs from one deployment to the next, read from a JSON file. The defaults work offline.
struct Settings {
  struct Backend {
    std::string url; ///< Empty for the local title.
    AUTHORED(Backend, url)
  };

  /// Where feedback is sent.
  struct Mail {
    std::string host;
    int port = 587;
    std::string account;
    std::string password;
    std::string recipient;
    double timeoutSeconds = 20;
    AUTHORED(Mail, host, port, account, password, recipient, timeoutSeconds)
  };

  /// A button whose address is empty is hidden.
  struct Addresses {
    std::string store;
    std::string privacyPolicy;
    std::string termsOfService;
    AUTHORED(Addresses, store, privacyPolicy, termsOfService)
  };

  /// The maker's account and content service.
  struct Connect {
    std::string apiDomain;
    std::string contentHost;
    AUTHORED(Connect, apiDomain, contentHost)
  };

  /// This run's.
  static Settings& Current() { return RunState<Settings>(); }

  std::string titleId = "FERROWIN";
  Backend backend;
  Mail mail;
  Addresses addresses;
  Connect connect;
  AUTHORED(Settings, titleId, backend, mail, addresses, connect)

  /// From the command line: the debug console is available.
  bool debug = false;
};

} // namespace Ferrowin
