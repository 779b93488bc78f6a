#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/value.h"
#include "engine/timing/time.h"
#include "support/loopback_server.h"
#include "title/local_title.h"
#include "title/request.h"

namespace Ferrowin {

/// The local title behind HTTP, and a proxy in front of it that can spoil replies.
class HostedTitle {
 public:
  /// What the proxy does to a reply. `None` passes the title's own.
  enum class Fault {
    None,
    Rubbish,        ///< bytes that are no JSON
    ErrorPage,      ///< a proxy's page, not the title's
    HangsUp,        ///< the connection ends before the reply
    Failed,         ///< the title's own error 500; nothing is done
    Huge,           ///< the title's reply, padded to `hugeBytes`
    Late,           ///< the title's reply, after `lateSeconds`
    CutAfterSaving, ///< the connection ends once the title has acted on the call
    EmptyUserData,  ///< a login's reply, with none of the player's user data
    NewlyCreated,   ///< a login's reply that calls the account new, with none of its user data
    NoCredits,      ///< the title's reply without its read-only record "Credits", as a title that keeps none
    Renumbered,     ///< the title's reply as `renumber` changes it: numbers out of their range
    EmptySave,      ///< a login's reply whose save is "{}"
    FractionalSum,  ///< the title's reply whose "Credits" sum is written as a fraction, 290.0 for 290
  };

  explicit HostedTitle(const std::string& databasePath,
                       std::string (*readContent)(const std::string&) = ReadShipped)
      : title(databasePath, readContent, 1) {
    server.Post(R"(/Client/(\w+))", [this](auto& request, auto& response) { Answer(request, response); });
    running.emplace(server);
  }

  std::string Url() const { return running->Url(); }

  /// A login's envelope without the player's user data.
  static std::string WithoutUserData(const std::string& envelope) {
    Engine::Value reply = Engine::ParseJson(envelope).value();
    Engine::Value* data = reply.Find("data");
    if (Engine::Value* info = data ? data->Find("InfoResultPayload") : nullptr)
      info->Set("UserData", Engine::Value::Map());
    return Engine::ToJson(reply);
  }
  /// A login's envelope that calls the account new, as a title that has lost it would.
  static std::string AsNewlyCreated(const std::string& envelope) {
    Engine::Value reply = Engine::ParseJson(WithoutUserData(envelope)).value();
    if (Engine::Value* data = reply.Find("data")) data->Set("NewlyCreated", true);
    return Engine::ToJson(reply);
  }
  /// A login's or a read's read-only records lose "Credits".
  static std::string WithoutCredits(const std::string& body) {
    Title::Json reply = Title::Json::parse(body);
    for (const char* records : {"/data/InfoResultPayload/UserReadOnlyData", "/data/Data"}) {
      const Title::Json::json_pointer at(records);
      // A new account's records may be null.
      if (reply.contains(at) && reply[at].is_object()) reply[at].erase("Credits");
    }
    return reply.dump();
  }

  /// A login's save, where it brings one, becomes `save`.
  static void ReplaceSave(Title::Json& reply, const std::string& save) {
    const Title::Json::json_pointer at("/data/InfoResultPayload/UserData/SaveData/Value");
    if (reply.contains(at)) reply[at] = save;
  }
  /// A login's or a read's "Credits" sum is written as a fraction, which does not read as the count it is.
  static void WriteSumAsFraction(Title::Json& reply) {
    for (const char* records :
         {"/data/InfoResultPayload/UserReadOnlyData/Credits/Value", "/data/Data/Credits/Value"}) {
      const Title::Json::json_pointer at(records);
      if (!reply.contains(at)) continue;
      Title::Json credits = Title::Json::parse(reply[at].get<std::string>());
      if (credits.contains("wallet")) credits["wallet"] = credits["wallet"].get<double>();
      reply[at] = credits.dump();
    }
  }

  /// The next `times` calls of that name get `spoilt` in place of `fault`; with `times` below 0, every call.
  void Spoil(const std::string& call, Fault spoilt, int times = 1) {
    const std::scoped_lock lock(mutex);
    spoiled[call] = {spoilt, times};
  }
  /// Calls of that name get `fault` again.
  void Mend(const std::string& call) {
    const std::scoped_lock lock(mutex);
    spoiled.erase(call);
  }
  /// Calls answered, of every kind.
  int Answered(const std::string& call) {
    const std::scoped_lock lock(mutex);
    return answered[call];
  }

  /// For every call not spoilt by name.
  std::atomic<Fault> fault = Fault::None;
  std::atomic<std::size_t> hugeBytes = 16 << 20;
  std::atomic<double> lateSeconds = 20;
  /// Edits the whole reply of a `Renumbered` call. Set it before the call is made.
  std::function<void(Title::Json&)> renumber;

 private:
  static std::string ReadShipped(const std::string& name) {
    return Engine::Files::Read(SOURCE_FOLDER "/content/title/" + name + ".json").value();
  }

  Fault FaultFor(const std::string& call) {
    const std::scoped_lock lock(mutex);
    ++answered[call];
    const auto found = spoiled.find(call);
    if (found == spoiled.end()) return fault;
    const Fault spoilt = found->second.first;
    if (--found->second.second == 0) spoiled.erase(found);
    return spoilt;
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string call = request.matches[1];
    const Fault now = FaultFor(call);
    switch (now) {
      case Fault::Rubbish:
        return response.set_content("{\"code\": 200, \xff\xfe", "application/json");
      case Fault::ErrorPage:
        response.status = 502;
        return response.set_content("<h1>Bad Gateway</h1>", "text/html");
      case Fault::HangsUp:
        return HangUp(response);
      case Fault::Failed:
        response.status = 500;
        return response.set_content(
            R"({"code": 500, "status": "InternalServerError", "error": "InternalError", "errorMessage": "Down"})",
            "application/json");
      case Fault::Late:
        std::this_thread::sleep_for(std::chrono::duration<double>(lateSeconds.load()));
        break;
      case Fault::None:
      case Fault::Huge:
      case Fault::CutAfterSaving:
      case Fault::NoCredits:
      case Fault::Renumbered:
      case Fault::EmptyUserData:
      case Fault::NewlyCreated:
      case Fault::EmptySave:
      case Fault::FractionalSum:
        break;
    }
    const Title::Reply reply = title.Answer({call, request.body, request.get_header_value("X-Authorization"),
                                             double(Engine::Time::UnixMicroseconds()) / 1e6});
    if (now == Fault::CutAfterSaving) return HangUp(response);
    response.status = reply.status;
    std::string body = reply.body;
    if (now == Fault::EmptyUserData) body = WithoutUserData(body);
    if (now == Fault::NewlyCreated) body = AsNewlyCreated(body);
    // A member that no reader knows, so that the reply stays valid however large it grows.
    if (now == Fault::Huge && body.ends_with('}')) {
      body.pop_back();
      body +=
          R"(, "padding": ")" + std::string(hugeBytes - std::min(hugeBytes.load(), body.size()), 'x') + "\"}";
    }
    if (now == Fault::NoCredits) body = WithoutCredits(body);
    if (now == Fault::Renumbered) body = Renumbered(body, renumber);
    if (now == Fault::EmptySave) body = Renumbered(body, [](Title::Json& json) { ReplaceSave(json, "{}"); });
    if (now == Fault::FractionalSum) body = Renumbered(body, WriteSumAsFraction);
    response.set_content(body, "application/json");
  }

  static std::string Renumbered(const std::string& body, const std::function<void(Title::Json&)>& edit) {
    Title::Json reply = Title::Json::parse(body);
    if (edit) edit(reply);
    return reply.dump();
  }

  static void HangUp(httplib::Response& response) {
    response.set_content_provider(100, "application/json", [](auto&&...) { return false; });
  }

  Title::LocalTitle title;
  std::mutex mutex;
  std::map<std::string, std::pair<Fault, int>> spoiled;
  std::map<std::string, int> answered;
  httplib::Server server;
  std::optional<Engine::LoopbackServer> running;
};

} // namespace Ferrowin
