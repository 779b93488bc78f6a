/*
 * Turns a title call into an HTTP POST whose digest hands `read` the reply's text or an
 * unreachable error, and whose callback then only signals `done`.
 */
#include "backend/client/hosted_transport.h"

#include "engine/base/value.h"
#include "engine/net/http_request.h"

namespace Ferrowin {
namespace {

/// A proxy's error page is no envelope, and an error status must not pass for a success.
bool IsFromTitle(const HttpResponse& response) {
  // Status 200 passes without a look at the body. A 400 whose JSON holds "code": 400 passes too; a
  // 502 with an HTML page, or with "code": 200, does not.
  if (response.statusCode == 200) return true;
  const std::optional<Value> envelope = ParseJson(response.data);
  const Value* code = envelope ? envelope->Find("code") : nullptr;
  return code && *code != Value(200);
}

} // namespace

// Trailing slashes go, since Exchange appends "/Client/" itself.
HostedTransport::HostedTransport(std::string url, double timeoutSeconds)
    : url(std::move(url)), timeoutSeconds(timeoutSeconds) {
  while (this->url.ends_with('/')) this->url.pop_back();
}

void HostedTransport::Exchange(TitleCall call, Owner owner, Read read, Done done) {
  const auto request = std::make_shared<HttpRequest>(url + "/Client/" + call.name, HttpMethod::Post);
  request->headers.emplace_back("Content-Type", "application/json");
  // A call without a ticket goes out without the header, not with an empty one.
  if (!call.ticket.empty()) request->headers.emplace_back("X-Authorization", call.ticket);
  request->body = std::move(call.json);
  request->timeoutSeconds = timeoutSeconds;
  request->maxResponseBytes = kMaxReplyBytes;
  request->digest = [read](const HttpRequest& sent, const HttpResponse* response) {
    // No response means that no HTTP answer came.
    if (!response) return read(Unreachable(sent.Error()));
    read(IsFromTitle(*response) ? response->data
                                : Unreachable("HTTP status " + std::to_string(response->statusCode)));
  };
  request->callbacks.push_back([done](const HttpRequest&, const HttpResponse*) { done(); });
  request->Send(owner, Background::Lane::Backend);
}

} // namespace Ferrowin
