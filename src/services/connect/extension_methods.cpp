/*
 * Helpers that prepare an HttpRequest. The setters change the request in place and return the same
 * one, so calls can be chained up to Send.
 */
#include "services/connect/extension_methods.h"

#include "engine/device/platform.h"
#include "engine/device/preferences.h"
#include "services/connect/corvanta_connect.h"

namespace Ferrowin::ExtensionMethods {

// Appends without looking for headers of the same name. The values are copied now, so a request
// made before Initialize does not pick up the game id or key later.
HttpRequest& AddDefaultHeaders(HttpRequest& request, const std::string& overrideApiKey) {
  request.headers.insert(request.headers.end(),
                         {{"UUID", Preferences::DeviceId()},
                          {"GameId", CorvantaConnect::GameId()},
                          {"Platform", CorvantaConnect::Platform},
                          {"X-Api-Key", overrideApiKey.empty() ? CorvantaConnect::ApiKey() : overrideApiKey},
                          {"Version", Platform::GameVersion()},
                          {"Content-Type", "application/json"}});
  return request;
}

// An empty callback changes nothing: the present ones are cleared only when there is one to take
// their place.
HttpRequest& SetCallback(HttpRequest& request, HttpRequest::Callback callback) {
  if (callback) request.callbacks.clear();
  return AddCallback(request, std::move(callback));
}

HttpRequest& AddCallback(HttpRequest& request, HttpRequest::Callback callback) {
  if (callback) request.callbacks.push_back(std::move(callback));
  return request;
}

HttpRequest& SetRawData(HttpRequest& request, std::string bytes) {
  request.body = std::move(bytes);
  return request;
}

HttpRequest& SetTimeOut(HttpRequest& request, TimeSpan timeOut) {
  request.timeoutSeconds = TotalSeconds(timeOut);
  return request;
}

void SafeAbort(HttpRequest& request) {
  using enum HttpRequest::State;
  const HttpRequest::State state = request.CurrentState();
  // In any other state the request is left as it is.
  if (state == Initial || state == Queued || state == Processing) request.Abort();
}

} // namespace Ferrowin::ExtensionMethods
