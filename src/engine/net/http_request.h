#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/background.h"

namespace Engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpResponse {
  int statusCode = 0;
  std::string message; // the status line's text
  std::string data;

  bool IsSuccess() const { return (statusCode >= 200 && statusCode <= 299) || statusCode == 304; }
};

/// An HTTP exchange that runs off the main thread; make it with `std::make_shared`. Certificates are checked,
/// plain HTTP reaches only this machine, and redirects are not followed. A header with a line break fails the
/// request before anything is sent.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  enum class State { Initial, Queued, Processing, Finished, Error, Aborted, TimedOut };
  /// The response is null unless a whole one arrived.
  using Callback = std::function<void(const HttpRequest&, const HttpResponse*)>;

  explicit HttpRequest(std::string url, HttpMethod method = HttpMethod::Get)
      : url(std::move(url)), method(method) {}

  /// The callbacks run on the main thread in a later frame. Leave the request unchanged from here on.
  void Send(Owner owner = {}, Background::Lane lane = Background::Lane::Network);
  void Abort();

  State CurrentState() const { return aborted ? State::Aborted : state.load(); }
  /// Why there is no response. For the callbacks.
  const std::string& Error() const { return error; }

  std::string url;
  HttpMethod method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 60;
  /// A longer response fails the request.
  std::size_t maxResponseBytes = 256 << 20;
  /// Runs off the main thread once the exchange has ended, before the callbacks: for reading a large
  /// response without holding up frames. It must not touch the scene.
  Callback digest;
  std::vector<Callback> callbacks;

 private:
  State Perform();

  std::atomic<State> state = State::Initial;
  std::atomic<bool> aborted = false;
  HttpResponse response;
  std::string error;
};

} // namespace Engine
