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
  struct Opened {
    std::optional<LoginResult> result;
    std::optional<PlayFabError> error;
    std::optional<MendedLogin> mended;
  };
  const auto opened = std::make_shared<Opened>();
  const auto read = [opened](const Value& data) {
    try {
      opened->result = Json::Decode<LoginResult>(data);
    } catch (const JsonError&) {
      Value mended = data;
      if (std::vector<std::string> changes = BringIntoRange(mended); !changes.empty()) {
        try {
          opened->mended = MendedLogin{Json::Decode<LoginResult>(mended), std::move(changes)};
        } catch (const JsonError&) { // at fault for more than its numbers
        }
      }
      throw;
    }
  };
  transport->Exchange(
      {name, ToJson(request), ticket}, this,
      [opened, name, read, ticket = ticket](const std::string& envelope) {
        opened->error = Open(name, ticket, envelope, read);
        if (!opened->error) opened->mended.reset();
      },
      [this, opened, completion] {
        // The client may yet take a mended login as the title's word.
        if (const LoginResult* login = opened->result   ? &*opened->result
                                       : opened->mended ? &opened->mended->result
                                                        : nullptr)
          ticket = login->SessionTicket;
        completion(std::move(opened->result), std::move(opened->error), std::move(opened->mended));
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
