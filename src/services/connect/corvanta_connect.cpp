/*
 * Authenticates with the account service, builds its URLs and requests, and downloads content into
 * a local cache. Initialize stores the game id, key and server in the state of the run and sends a
 * first request; ReadAuthentication takes the reply and records the outcome in the same state.
 * URLs and default headers are built from that state at the time of the call, so Initialize has to
 * come first. DownloadFile answers from the cache folder if it can, and otherwise stores the
 * fetched file before it calls back.
 */
#include "services/connect/corvanta_connect.h"

#include <algorithm>
#include <filesystem>

#include "core/services/settings.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/device/data_folder.h"
#include "services/connect/extension_methods.h"

namespace Ferrowin::CorvantaConnect {
namespace {

namespace fs = std::filesystem;

// `initialized` can be true while `authenticateData` is empty: a successful status sets the first,
// but the second also needs a body that can be read and that reports success.
struct State {
  std::string server = "api";
  bool initialized = false;
  std::optional<AuthenticateObject> authenticateData;
  std::string gameId;
  std::string apiKey;
};

State& Current() { return RunState<State>(); } // the run's

fs::path CacheFolder() { return DataFolder::PathOf("Saved"); }

// A name must be relative, because joining an absolute path to the cache folder would replace the
// folder. "maps/a.bin" passes; "/a.bin", "../a.bin", "maps/" and the empty name do not. A NUL is
// refused because the system's file calls end a name there, so the file opened would not be the
// one checked.
bool StaysInCache(const std::string& fileName) {
  const fs::path path = fileName;
  return fileName.find('\0') == std::string::npos && path.is_relative() && path.has_filename() &&
         std::ranges::none_of(path, [](const fs::path& part) { return part == ".." || part == "."; });
}

// No response gives a failure with code 0, and an unsuccessful one a failure with its own status
// and message. Both leave the state as it was.
ServerResponse<AuthenticateObject> ReadAuthentication(const HttpResponse* response) {
  if (!response) return {false, AuthenticateObject(), "", 0};
  if (!response->IsSuccess()) return {false, AuthenticateObject(), response->message, response->statusCode};
  Current().initialized = true;
  auto reply = DeserializeResponse<AuthenticateObject>(response);
  if (reply.success) Current().authenticateData = reply.data;
  return reply;
}

/// The file's bytes, once they are in the cache.
std::optional<std::string> Store(const fs::path& path, const HttpResponse& response) {
  constexpr int kNotModified = 304;
  // A 304 reply has no body, so the bytes come from the file already on disk.
  if (response.statusCode == kNotModified) return Files::Read(path);
  std::error_code ignored; // a folder that could not be made fails the write
  fs::create_directories(path.parent_path(), ignored);
  // The status is tested before the write, so the body of an error reply does not replace a cached
  // file.
  if (!response.IsSuccess() || !Files::Replace(path, response.data)) return std::nullopt;
  return response.data;
}

} // namespace

bool Initialized() { return Current().initialized; }
const std::optional<AuthenticateObject>& AuthenticateData() { return Current().authenticateData; }
const std::string& GameId() { return Current().gameId; }
const std::string& ApiKey() { return Current().apiKey; }

std::string RequestUrl() {
  return fmt::format("https://{}.{}/", Current().server, Settings::Current().connect.apiDomain);
}

std::string CdnUrl() {
  return fmt::format("https://{}/{}/{}", Settings::Current().connect.contentHost, Current().gameId,
                     Current().server == "staging.api" ? "staging/" : "");
}

void Initialize(const std::string& gameId, const std::string& apiKey, const std::string& server,
                BackendInitialized<ServerResponse<AuthenticateObject>> callback) {
  // Returns before anything is stored, so an earlier game id, key and server stay in force.
  if (apiKey.empty()) {
    Log::Warn("No API key provided, not connecting to backend!");
    if (callback) callback({false, AuthenticateObject(), "No API key provided!", 0});
    return;
  }
  PrepareLocalStorage();
  // These must be set before the request is created, which reads the server for its URL and the id
  // and key for its headers.
  Current().gameId = gameId;
  Current().apiKey = apiKey;
  Current().server = server;
  const auto finish = [callback](const HttpRequest&, const HttpResponse* response) {
    const auto reply = ReadAuthentication(response);
    if (callback) callback(reply);
  };
  // The empty endpoint addresses the root of the service and is the one that CreateHTTPRequest
  // accepts before initialization without logging an error.
  ExtensionMethods::SetCallback(*CreateHTTPRequest("", HttpMethod::Get), finish).Send();
}

std::shared_ptr<HttpRequest> CreateHTTPRequest(const std::string& endpoint, HttpMethod method,
                                               const std::string& overrideApiKey) {
  // This only logs; the request is still made. A caller that brings its own key does not depend on
  // Initialize for one, so it causes no error.
  if (!Current().initialized && !endpoint.empty() && overrideApiKey.empty())
    Log::Error("Backend not initialized!");
  auto request = std::make_shared<HttpRequest>(EndpointUrl(endpoint), method);
  ExtensionMethods::AddDefaultHeaders(*request, overrideApiKey);
  return request;
}

std::string EndpointUrl(const std::string& apiEndpoint) { return RequestUrl() + apiEndpoint; }

// The version becomes part of the URL, so raising it makes HTTP caches see a new file: "a.bin"
// with version 3 ends in "a.bin?v=3".
std::string CDNUrl(const std::string& fileName, bool useCache, int cacheVersion) {
  return useCache ? fmt::format("{0}?v={1}", CdnUrl() + fileName, cacheVersion) : CdnUrl() + fileName;
}

void DownloadFile(const std::string& url, const std::string& fileName, bool overrideFromDisk,
                  DownloadCallback callback) {
  Log::Info("Attempting to download {}", url);
  if (!StaysInCache(fileName))
    return Log::Error("Download failed: {} is no name for a cached file", ToJson(fileName));
  const fs::path path = CacheFolder() / fileName;
  // With `overrideFromDisk` the disk is not even read. On a hit the callback runs before
  // DownloadFile returns, so a caller must have set up beforehand whatever its callback uses.
  if (const auto cached = overrideFromDisk ? std::nullopt : Files::Read(path)) {
    Log::Info("File found from saved folder! No need to download.");
    if (callback) callback(path, *cached);
    return;
  }
  // Path and callback are captured by value, as the locals of this call may be gone when the
  // response arrives.
  const auto finish = [path, callback](const HttpRequest& request, const HttpResponse* response) {
    if (!response) return Log::Warn("Download failed: {}", request.Error());
    const std::optional<std::string> bytes = Store(path, *response);
    if (!bytes) {
      // A successful status at this point means the file could not be stored, so the log says that
      // instead of printing the whole body.
      return Log::Warn("Download failed: {} {}", response->statusCode,
                       response->IsSuccess() ? "(not in the cache)" : response->data);
    }
    Log::Info("Download completed");
    if (callback) callback(path, *bytes);
  };
  // Made directly and not by CreateHTTPRequest, so a download does not carry the default headers
  // with the device id and API key.
  ExtensionMethods::AddCallback(*std::make_shared<HttpRequest>(url), finish).Send();
}

void PrepareLocalStorage() {
  // Passing an error code keeps a failure from throwing. A folder that already exists is no
  // failure.
  std::error_code failed;
  fs::create_directories(CacheFolder(), failed);
  if (failed) Log::Warn("Could not make {}: {}", CacheFolder().string(), failed.message());
}

} // namespace Ferrowin::CorvantaConnect
