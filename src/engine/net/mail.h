#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"

/// Plain-text mail over SMTP.
namespace Engine::Mail {

/// The connection is always upgraded to TLS, with the certificate checked, before the login is sent.
struct Server {
  std::string host;
  int port = 587;
  std::string account;
  std::string password;
  double timeoutSeconds = 20;
};

/// All UTF-8. Line breaks are stripped from everything but the body.
struct Message {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;
};

/// Sends off the main thread. `done` runs in a later frame, with the reason if the mail was not accepted.
void Send(Server server, const Message& message, Owner owner,
          std::function<void(const std::optional<std::string>& failure)> done);

} // namespace Engine::Mail
