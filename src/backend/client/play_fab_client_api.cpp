#include "backend/client/play_fab_client_api.h"

namespace Ferrowin {
namespace {

struct Envelope {
  int code = 0;
  std::string status;
  std::string errorMessage;
  Value data;
  JSON_FIELDS(Envelope, code, status, errorMessage, data)
  void OnDeserialized(const Value& json) { RequireMembers(json, {"code"}); }
};

} // namespace

void PlayFabClientApi::Login(const std::string& name, Value::Map request, LoginCompletion completion) {
  request.emplace_back("TitleId", TitleId);
  Call<LoginResult>(name, request, [this, completion](auto result, auto error, auto mended) {
    // The client may yet take a mended login as the title's word.
    if (const LoginResult* login = result ? &*result : mended ? &mended->result : nullptr)
      ticket = login->SessionTicket;
    completion(std::move(result), std::move(error), std::move(mended));
  });
}

std::optional<PlayFabError> PlayFabClientApi::Open(const std::string& name, const std::string& ticket,
                                                   const std::string& envelope,
                                                   const std::function<void(const Value&)>& read) {
  try {
    const auto reply = Json::Deserialize<Envelope>(envelope);
    if (reply.code != 200) {
      // The message goes to the log, and a title may quote the ticket that it turned down.
      const bool quotesTicket = !ticket.empty() && reply.errorMessage.find(ticket) != std::string::npos;
      return PlayFabError{reply.code, reply.status, quotesTicket ? reply.status : reply.errorMessage, name};
    }
    read(reply.data);
    return std::nullopt;
  } catch (const std::exception& error) { // a JsonError, or a reply too large to hold
    return PlayFabError{502, "BadGateway", std::string("Unreadable reply: ") + error.what(), name};
  }
}

} // namespace Ferrowin
