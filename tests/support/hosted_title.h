#pragma once

#include <atomic>

#include "engine/base/files.h"
#include "engine/timing/time.h"
#include "support/loopback_server.h"
#include "title/local_title.h"

namespace Ferrowin {

/// The local title behind HTTP.
class HostedTitle {
 public:
  enum class Fault { None, Rubbish, ErrorPage, HangsUp };

  explicit HostedTitle(const std::string& databasePath,
                       std::string (*readContent)(const std::string&) = ReadShipped)
      : title(databasePath, readContent, 1) {
    server.Post(R"(/Client/(\w+))", [this](auto& request, auto& response) { Answer(request, response); });
    running.emplace(server);
  }

  std::string Url() const { return running->Url(); }

  std::atomic<Fault> fault = Fault::None;

 private:
  static std::string ReadShipped(const std::string& name) {
    return Engine::Files::Read(SOURCE_FOLDER "/content/title/" + name + ".json").value();
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    switch (fault) {
      case Fault::Rubbish:
        return response.set_content("{\"code\": 200, \xff\xfe", "application/json");
      case Fault::ErrorPage:
        response.status = 502;
        return response.set_content("<h1>Bad Gateway</h1>", "text/html");
      case Fault::HangsUp:
        return response.set_content_provider(100, "application/json", [](auto&&...) { return false; });
      case Fault::None:
        break;
    }
    const Title::Reply reply =
        title.Answer({request.matches[1], request.body, request.get_header_value("X-Authorization"),
                      double(Engine::Time::UnixMicroseconds()) / 1e6});
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  }

  Title::LocalTitle title;
  httplib::Server server;
  std::optional<Engine::LoopbackServer> running;
};

} // namespace Ferrowin
