#pragma once

#include "backend/client/client_models.h"
#include "backend/client/play_fab_response.h"
#include "backend/client/title_transport.h"

namespace Ferrowin {

/// Speaks the service's protocol over a transport: keeps the login's ticket, opens envelopes, and turns any
/// reply that it cannot read into an error.
class PlayFabClientApi : public Entity {
 public:
  /// Gets a result or an error, never both.
  template <class Result>
  using Completion = std::function<void(std::optional<Result>, std::optional<PlayFabError>)>;

  explicit PlayFabClientApi(std::shared_ptr<ITitleTransport> transport) : transport(std::move(transport)) {}

  /// The reply is read off the main thread; `completion` runs on it.
  template <class Result>
  void Call(const std::string& name, const Value::Map& request, Completion<Result> completion) {
    struct Opened {
      std::optional<Result> result;
      std::optional<PlayFabError> error;
    };
    const auto opened = std::make_shared<Opened>();
    transport->Exchange(
        {name, ToJson(request), ticket}, this,
        [opened, name, ticket = ticket](const std::string& envelope) {
          opened->error = Open(name, ticket, envelope,
                               [&](const Value& data) { opened->result = Json::Decode<Result>(data); });
        },
        [opened, completion] { completion(std::move(opened->result), std::move(opened->error)); });
  }

  /// A login reply refused only for its numbers, as it reads once they are brought within their ranges.
  struct MendedLogin {
    LoginResult result;
    std::vector<std::string> changes; ///< In words.
  };
  /// Gets a result or an error, and with an error a mended login where the numbers alone were at fault.
  using LoginCompletion = std::function<void(std::optional<LoginResult>, std::optional<PlayFabError>,
                                             std::optional<MendedLogin>)>;

  /// Adds the title id to the request, and keeps the ticket of the result for later calls.
  void Login(const std::string& name, Value::Map request, LoginCompletion completion);

  std::string TitleId;

 private:
  /// `ticket` is the one that the call was sent with.
  static std::optional<PlayFabError> Open(const std::string& name, const std::string& ticket,
                                          const std::string& envelope,
                                          const std::function<void(const Value&)>& read);

  std::shared_ptr<ITitleTransport> transport;
  std::string ticket;
};

} // namespace Ferrowin
