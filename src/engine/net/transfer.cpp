/*
 * Loads libcurl at run time and wraps one exchange with it. The first `Transfer` fills a table of
 * function pointers that later ones share; if that fails, `handle` stays null, `Set` and `SetList`
 * do nothing and `Perform` reports failure, so callers need no check of their own. `Perform`
 * drives the easy handle through a multi handle of its own, which lets it look at the stop flags
 * between waits.
 */
#include "engine/net/transfer.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/base/background.h"
#include "engine/net/trust.h"

namespace Engine::Net {
namespace {

constexpr int kPollMilliseconds = 50;
constexpr const char* kLibrary = "libcurl.so.4";

// Constructors read this on background threads without a lock, so it may change only while none of
// them can run.
std::string trustedCertificates;

/// The library, or why there is none.
struct Loaded {
  std::optional<Curl> curl;
  std::string failure;
};

Loaded Load() {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  const auto find = [library](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    return function != nullptr;
  };
  Curl curl{};
  const bool found =
      library && find(curl.global_init, "curl_global_init") && find(curl.easy_init, "curl_easy_init") &&
      find(curl.easy_setopt, "curl_easy_setopt") && find(curl.easy_getinfo, "curl_easy_getinfo") &&
      find(curl.easy_strerror, "curl_easy_strerror") && find(curl.easy_cleanup, "curl_easy_cleanup") &&
      find(curl.slist_append, "curl_slist_append") && find(curl.slist_free_all, "curl_slist_free_all") &&
      find(curl.multi_init, "curl_multi_init") && find(curl.multi_add_handle, "curl_multi_add_handle") &&
      find(curl.multi_perform, "curl_multi_perform") && find(curl.multi_poll, "curl_multi_poll") &&
      find(curl.multi_info_read, "curl_multi_info_read") &&
      find(curl.multi_remove_handle, "curl_multi_remove_handle") &&
      find(curl.multi_cleanup, "curl_multi_cleanup") && find(curl.url, "curl_url") &&
      find(curl.url_set, "curl_url_set") && find(curl.url_get, "curl_url_get") &&
      find(curl.url_cleanup, "curl_url_cleanup") && find(curl.free, "curl_free");
  if (!found) {
    // The chain stops at the first name not found, so `dlerror` tells of that one. It is read
    // before `dlclose`, which can replace the message.
    Loaded missing{.failure = fmt::format("{} could not be loaded: {}", kLibrary, dlerror())};
    if (library) dlclose(library);
    return missing;
  }
  if (const CURLcode result = curl.global_init(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
    return {.failure = fmt::format("{} could not start: {}", kLibrary, curl.easy_strerror(result))};
  }
  return {.curl = curl};
}

// Loaded on the first transfer rather than linked: most sessions never make one, and the library with all
// that it pulls in would take memory in every session.
const Loaded& Library() {
  // Initialised once even if several threads arrive together. A failure is kept as well, and
  // loading is not tried again.
  static const Loaded loaded = Load();
  return loaded;
}

// Takes the host from libcurl's own parser, so a `localhost` in the user name or path does not
// count. A URL that fails to parse is not loopback.
bool NamesLoopback(const Curl& curl, const std::string& url) {
  CURLU* parsed = curl.url();
  char* part = nullptr;
  curl.url_set(parsed, CURLUPART_URL, url.c_str(), 0);
  curl.url_get(parsed, CURLUPART_HOST, &part, 0);
  const std::string host = part ? part : "";
  curl.free(part);
  curl.url_cleanup(parsed);

  in_addr address{};
  // The top byte alone decides, so the whole 127 block counts: 0x7f000001 >> 24 is 127.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "[::1]" || host == "localhost" || host.ends_with(".localhost");
}

} // namespace

void TrustCertificates(std::string pemFile) { trustedCertificates = std::move(pemFile); }

Transfer::Transfer(const std::string& url, double timeoutSeconds)
    : curl(Library().curl ? &*Library().curl : nullptr) {
  if (!curl) return;
  handle = curl->easy_init();
  loopback = NamesLoopback(*curl, url);
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_ERRORBUFFER, detail);
  // To libcurl, 0 means never.
  Set(CURLOPT_TIMEOUT_MS, std::max(1L, long(timeoutSeconds * 1000)));
  if (loopback) Set(CURLOPT_PROXY, "");
  if (!trustedCertificates.empty()) Set(CURLOPT_CAINFO, trustedCertificates.c_str());
}

Transfer::~Transfer() {
  if (!curl) return;
  // The handle refers to the lists until it is cleaned up, so they are freed after it.
  curl->easy_cleanup(handle);
  for (curl_slist* list : lists) curl->slist_free_all(list);
}

void Transfer::SetList(CURLoption option, const std::vector<std::string>& lines) {
  if (!curl) return;
  curl_slist*& list = lists.emplace_back();
  for (const std::string& line : lines) list = curl->slist_append(list, line.c_str());
  Set(option, list);
}

CURLcode Transfer::Perform(const std::atomic<bool>& aborted) {
  if (!handle) return CURLE_FAILED_INIT;
  CURLM* multi = curl->multi_init();
  curl->multi_add_handle(multi, handle);
  int running = 1;
  // The flags are read before the first step, so a request aborted while still queued opens no
  // connection.
  while (!aborted && !Background::IsStopping() && curl->multi_perform(multi, &running) == CURLM_OK &&
         running) {
    curl->multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  int unread = 0;
  // There is a message only if the transfer ran to its end; leaving the loop early counts as
  // aborted. The result is copied out first because removing the handle invalidates the message.
  const CURLMsg* message = curl->multi_info_read(multi, &unread);
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl->multi_remove_handle(multi, handle);
  curl->multi_cleanup(multi);
  return result;
}

int Transfer::ResponseCode() const {
  long code = 0;
  if (handle) curl->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
  return int(code);
}

std::string Transfer::Describe(CURLcode result) const {
  if (!curl) return Library().failure;
  return *detail ? detail : curl->easy_strerror(result);
}

} // namespace Engine::Net
