#pragma once

#include <curl/curl.h>

#include <atomic>
#include <string>
#include <vector>

namespace Engine::Net {

/// The functions of libcurl that transfers call.
struct Curl {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_url) url;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_free) free;
};

/// One blocking libcurl exchange, with certificates checked. Private to the network code; never run on the
/// main thread. Without the library it does nothing and fails.
class Transfer {
 public:
  Transfer(const std::string& url, double timeoutSeconds);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  template <class T>
  void Set(CURLoption option, T value) {
    if (handle) curl->easy_setopt(handle, option, value);
  }
  void SetList(CURLoption option, const std::vector<std::string>& lines);

  /// Gives up soon after `aborted` is set or the game begins to quit.
  CURLcode Perform(const std::atomic<bool>& aborted);
  int ResponseCode() const;
  std::string Describe(CURLcode result) const;

  /// Whether the address names this machine.
  bool IsLoopback() const { return loopback; }

 private:
  const Curl* curl; // null when the library could not be loaded
  CURL* handle = nullptr;
  std::vector<curl_slist*> lists;
  char detail[CURL_ERROR_SIZE] = "";
  bool loopback = false;
};

} // namespace Engine::Net
