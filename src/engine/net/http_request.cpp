/*
 * Runs one HTTP exchange through `Net::Transfer` off the main thread and hands the outcome back.
 * `Send` queues `Perform`, which fills `response` and `error`, then runs `digest` there; the
 * callbacks follow on the main thread. Both ask `CurrentState`, where an abort outranks the stored
 * result, so a late `Abort` can withhold a response that arrived whole.
 */
#include "engine/net/http_request.h"

#include <fmt/core.h>

#include "engine/net/transfer.h"

namespace Engine {
namespace {

constexpr const char* kMethodNames[] = {"GET", "POST", "PUT", "DELETE"};

/// Where a response is received, and how much of it may come.
struct Receiver {
  HttpResponse& response;
  std::size_t maxBytes;
  bool tooLong = false;
};

// libcurl passes a size of 1, so `count` is the number of bytes. Returning less makes it end the
// transfer: with a limit of 10 and 8 bytes held, a piece of 3 is refused whole, while one of 2
// still fits.
size_t ReceiveBody(char* bytes, size_t, size_t count, void* target) {
  Receiver& receiver = *static_cast<Receiver*>(target);
  if (receiver.response.data.size() + count > receiver.maxBytes) {
    receiver.tooLong = true;
    return 0;
  }
  receiver.response.data.append(bytes, count);
  return count;
}

size_t ReceiveHeader(char* bytes, size_t, size_t count, void* target) {
  std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) {
    line = line.substr(0, line.find_first_of("\r\n"));
    const size_t gap = line.find(' ', line.find(' ') + 1);
    static_cast<HttpResponse*>(target)->message = gap == line.npos ? "" : line.substr(gap + 1);
  }
  return count;
}

} // namespace

void HttpRequest::Send(Owner owner, Background::Lane lane) {
  state = State::Queued;
  // The work holds a bare `this`; the pointer in the second function is what keeps the request
  // alive. `shared_from_this` throws unless a shared pointer already owns the request.
  Background::Run(
      lane, owner,
      [this] {
        state = State::Processing;
        state = Perform();
        if (digest) digest(*this, CurrentState() == State::Finished ? &response : nullptr);
      },
      [this, keepAlive = shared_from_this()] {
        for (const Callback& callback : callbacks) {
          callback(*this, CurrentState() == State::Finished ? &response : nullptr);
        }
      });
}

void HttpRequest::Abort() { aborted = true; }

HttpRequest::State HttpRequest::Perform() {
  std::vector<std::string> lines = {"Expect:"};
  for (const auto& [name, value] : headers) {
    // "Name;" is how libcurl spells a header without a value.
    lines.push_back(value.empty() ? name + ";" : name + ": " + value);
    if (lines.back().find_first_of("\r\n") != std::string::npos) {
      error = "A header holds a line break";
      return State::Error;
    }
  }

  Net::Transfer transfer(url, timeoutSeconds);
  transfer.Set(CURLOPT_PROTOCOLS_STR, transfer.IsLoopback() ? "http,https" : "https");
  transfer.Set(CURLOPT_CUSTOMREQUEST, kMethodNames[int(method)]);
  transfer.SetList(CURLOPT_HTTPHEADER, lines);
  if (method != HttpMethod::Get) {
    // libcurl keeps this pointer without copying, so `body` must not change until the transfer
    // ends. The explicit size lets zero bytes through.
    transfer.Set(CURLOPT_POSTFIELDS, body.data());
    transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  }
  Receiver receiver{response, maxResponseBytes};
  transfer.Set(CURLOPT_WRITEFUNCTION, ReceiveBody);
  transfer.Set(CURLOPT_WRITEDATA, &receiver);
  transfer.Set(CURLOPT_HEADERFUNCTION, ReceiveHeader);
  transfer.Set(CURLOPT_HEADERDATA, &response);

  const CURLcode result = transfer.Perform(aborted);
  response.statusCode = transfer.ResponseCode();
  // An answer such as 404 is `Finished` too; only a failed exchange goes on from here.
  if (result == CURLE_OK) return State::Finished;
  error = transfer.Describe(result);
  if (receiver.tooLong) error = fmt::format("The response is longer than {} bytes", maxResponseBytes);
  if (result == CURLE_UNSUPPORTED_PROTOCOL) error += "; only HTTPS may leave this machine";
  return result == CURLE_OPERATION_TIMEDOUT ? State::TimedOut : State::Error;
}

} // namespace Engine
