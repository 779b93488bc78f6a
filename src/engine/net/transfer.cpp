#include "engine/net/transfer.h"

#include <arpa/inet.h>

#include <algorithm>

#include "engine/base/background.h"
#include "engine/net/trust.h"

namespace Engine::Net {
namespace {

constexpr int kPollMilliseconds = 50;

std::string trustedCertificates;

bool NamesLoopback(const std::string& url) {
  CURLU* parsed = curl_url();
  char* part = nullptr;
  curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parsed, CURLUPART_HOST, &part, 0);
  const std::string host = part ? part : "";
  curl_free(part);
  curl_url_cleanup(parsed);

  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "[::1]" || host == "localhost" || host.ends_with(".localhost");
}

} // namespace

void TrustCertificates(std::string pemFile) { trustedCertificates = std::move(pemFile); }

Transfer::Transfer(const std::string& url, double timeoutSeconds)
    : handle(curl_easy_init()), loopback(NamesLoopback(url)) {
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_ERRORBUFFER, detail);
  // To libcurl, 0 means never.
  Set(CURLOPT_TIMEOUT_MS, std::max(1L, long(timeoutSeconds * 1000)));
  if (loopback) Set(CURLOPT_PROXY, "");
  if (!trustedCertificates.empty()) Set(CURLOPT_CAINFO, trustedCertificates.c_str());
}

Transfer::~Transfer() {
  curl_easy_cleanup(handle);
  for (curl_slist* list : lists) curl_slist_free_all(list);
}

void Transfer::SetList(CURLoption option, const std::vector<std::string>& lines) {
  curl_slist*& list = lists.emplace_back();
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  Set(option, list);
}

CURLcode Transfer::Perform(const std::atomic<bool>& aborted) {
  CURLM* multi = curl_multi_init();
  curl_multi_add_handle(multi, handle);
  int running = 1;
  while (!aborted && !Background::IsStopping() && curl_multi_perform(multi, &running) == CURLM_OK &&
         running) {
    curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* message = curl_multi_info_read(multi, &unread);
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi, handle);
  curl_multi_cleanup(multi);
  return result;
}

int Transfer::ResponseCode() const {
  long code = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
  return int(code);
}

std::string Transfer::Describe(CURLcode result) const {
  return *detail ? detail : curl_easy_strerror(result);
}

} // namespace Engine::Net
