#pragma once

#include <curl/curl.h>

#include <atomic>
#include <string>
#include <vector>

namespace Engine::Net {

/// One blocking libcurl exchange, with certificates checked. Private to the network code; never run on the
/// main thread.
class Transfer {
 public:
  Transfer(const std::string& url, double timeoutSeconds);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(handle, option, value);
  }
  void SetList(CURLoption option, const std::vector<std::string>& lines);

  /// Gives up soon after `aborted` is set or the game begins to quit.
  CURLcode Perform(const std::atomic<bool>& aborted);
  int ResponseCode() const;
  std::string Describe(CURLcode result) const;

  /// Whether the address names this machine.
  bool IsLoopback() const { return loopback; }

 private:
  CURL* handle;
  std::vector<curl_slist*> lists;
  char detail[CURL_ERROR_SIZE] = "";
  bool loopback;
};

} // namespace Engine::Net
