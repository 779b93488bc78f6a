#pragma once

#include "backend/client/client_models.h"
#include "backend/client/play_fab_response.h"
#include "backend/client/title_transport.h"

namespace Ferrowin {

/// A reply that can bring its numbers into their ranges, giving what it changed in words.
template <class Result>
concept Mendable = requires(Value& data) {
  { Result::BringIntoRange(data) } -> std::same_as<std::vector<std::string>>;
};

/// Speaks the service's protocol over a transport: keeps the login's ticket, opens envelopes, and turns any
/// reply that it cannot read into an error.
class PlayFabClientApi : public Entity {
 public:
  /// A reply refused only for its numbers, as it reads once they are brought within their ranges.
  template <class Result>
  struct Mended {
    Result result;
    std::vector<std::string> changes; ///< In words.
  };
  using MendedLogin = Mended<LoginResult>;

  /// Gets a result or an error, never both, and with an error a mended result where the numbers alone were at
  /// fault (only ever for a `Mendable` result).
  template <class Result>
  using Completion =
      std::function<void(std::optional<Result>, std::optional<PlayFabError>, std::optional<Mended<Result>>)>;
  using LoginCompletion = Completion<LoginResult>;

  explicit PlayFabClientApi(std::shared_ptr<ITitleTransport> transport) : transport(std::move(transport)) {}

  /// The reply is read off the main thread; `completion` runs on it.
  template <class Result>
  void Call(const std::string& name, const Value::Map& request, Completion<Result> completion) {
    struct Opened {
      std::optional<Result> result;
      std::optional<PlayFabError> error;
      std::optional<Mended<Result>> mended;
    };
    const auto opened = std::make_shared<Opened>();
    transport->Exchange(
        {name, ToJson(request), ticket}, this,
        [opened, name, ticket = ticket](const std::string& envelope) {
          opened->error = Open(name, ticket, envelope, [&](const Value& data) {
            opened->result = Read<Result>(data, opened->mended);
          });
          if (!opened->error) opened->mended.reset();
        },
        [opened, completion] {
          completion(std::move(opened->result), std::move(opened->error), std::move(opened->mended));
        });
  }

  /// Adds the title id to the request, and keeps the ticket of the result for later calls.
  void Login(const std::string& name, Value::Map request, LoginCompletion completion);

  std::string TitleId;

 private:
  /// `ticket` is the one that the call was sent with.
  static std::optional<PlayFabError> Open(const std::string& name, const std::string& ticket,
                                          const std::string& envelope,
                                          const std::function<void(const Value&)>& read);

  /// Throws JsonError for `data` that does not read as `Result`, after setting `mended` where bringing its
  /// numbers into range is all that it lacks.
  template <class Result>
  static Result Read(const Value& data, std::optional<Mended<Result>>& mended) {
    try {
      return Json::Decode<Result>(data);
    } catch (const JsonError&) {
      if constexpr (Mendable<Result>) {
        Value brought = data;
        if (std::vector<std::string> changes = Result::BringIntoRange(brought); !changes.empty()) {
          try {
            mended = Mended<Result>{Json::Decode<Result>(brought), std::move(changes)};
          } catch (const JsonError&) { // at fault for more than its numbers
          }
        }
      }
      throw;
    }
  }

  std::shared_ptr<ITitleTransport> transport;
  std::string ticket;
};

} // namespace Ferrowin
