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

  template <class Result>
  void Call(const std::string& name, const Value::Map& request, Completion<Result> completion) {
    transport->Send(
        {name, ToJson(request), ticket}, this, [this, name, completion](const std::string& envelope) {
          std::optional<Result> result;
          auto error = Open(name, envelope, [&](const Value& data) { result = Json::Decode<Result>(data); });
          completion(std::move(result), std::move(error));
        });
  }

  /// Adds the title id to the request, and keeps the ticket of the result for later calls.
  void Login(const std::string& name, Value::Map request, Completion<LoginResult> completion);

  std::string TitleId;

 private:
  std::optional<PlayFabError> Open(const std::string& name, const std::string& envelope,
                                   const std::function<void(const Value&)>& read) const;

  std::shared_ptr<ITitleTransport> transport;
  std::string ticket;
};

} // namespace Ferrowin
