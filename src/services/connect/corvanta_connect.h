#pragma once

#include "core/save/json_codec.h"
#include "engine/base/log.h"
#include "engine/net/http_request.h"

namespace Ferrowin {

/// The envelope of the account service's replies.
template <class T>
struct ServerResponse {
  bool success = false;
  std::optional<T> data;
  std::string errorMessage;
  int errorCode = 0; ///< The service's, or the HTTP status when the client fails the reply.
  JSON_FIELDS(ServerResponse, success, data, errorMessage, errorCode)
};

struct AuthenticateObject {
  bool requireGdpr = true;
  std::string country = "unidentified";
  DateTime serverTime;
  int apiVersion = 0;
  bool isSupported = false;
  JSON_FIELDS(AuthenticateObject, requireGdpr, country, serverTime, apiVersion, isSupported)
};

struct VerifyResponseObject {
  bool isTestKey = false;
  JSON_FIELDS(VerifyResponseObject, isTestKey)
};

template <class T>
using BackendInitialized = std::function<void(const T& data)>;
using DownloadCallback = std::function<void(const std::string& filePath, const std::string& data)>;

/// The client of the maker's account and content service, whose hosts are settings.
namespace CorvantaConnect {

inline constexpr const char* Platform = "android";

/// An authentication has been answered with a successful HTTP status.
bool Initialized();
const std::optional<AuthenticateObject>& AuthenticateData();
const std::string& GameId();
const std::string& ApiKey();
std::string RequestUrl();
std::string CdnUrl();

/// Without an API key the callback runs at once, with a failure.
void Initialize(const std::string& gameId, const std::string& apiKey, const std::string& server,
                BackendInitialized<ServerResponse<AuthenticateObject>> callback = {});

/// With the default headers; not yet sent.
std::shared_ptr<HttpRequest> CreateHTTPRequest(const std::string& endpoint, HttpMethod method,
                                               const std::string& overrideApiKey = "");
std::string EndpointUrl(const std::string& apiEndpoint);
std::string CDNUrl(const std::string& fileName, bool useCache, int cacheVersion);

/// Gives the cached file at once if there is one, unless `overrideFromDisk`. A failure, which includes a name
/// that leads out of the cache folder, is logged and never calls back.
void DownloadFile(const std::string& url, const std::string& fileName, bool overrideFromDisk,
                  DownloadCallback callback);
void PrepareLocalStorage();

/// Only the status 200 is read.
template <class T>
ServerResponse<T> DeserializeResponse(const HttpResponse* response) {
  if (!response || response->statusCode != 200) return {.errorCode = response ? response->statusCode : -1};
  try {
    return Json::Deserialize<ServerResponse<T>>(response->data);
  } catch (const JsonError& error) {
    Log::Error("{}", error.what());
    Log::Info("Response data: {}", response->data);
    return {.errorMessage = error.what()};
  }
}

} // namespace CorvantaConnect
} // namespace Ferrowin
