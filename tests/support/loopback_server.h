#pragma once

#include <httplib.h>

#include <thread>

namespace Engine {

/// Serves on a free port of this machine for as long as it lives. Give `server` its routes first.
class LoopbackServer {
 public:
  explicit LoopbackServer(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")),
        server(server),
        thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { server.stop(); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

  const int port;

 private:
  httplib::Server& server;
  std::jthread thread;
};

} // namespace Engine
