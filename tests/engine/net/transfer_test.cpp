#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/net/http_request.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

class Transfers : public SceneTest {
 protected:
  static bool CurlIsMapped() { return Files::Read("/proc/self/maps")->find("/libcurl") != std::string::npos; }

  /// Prints whether libcurl was mapped before and after a request that cannot connect, and why it failed.
  void RequestNobody() {
    const bool before = CurlIsMapped();
    const auto request = std::make_shared<HttpRequest>("http://127.0.0.1:1");
    bool answered = false;
    request->callbacks.push_back([&](const HttpRequest&, const HttpResponse*) { answered = true; });
    request->Send();
    RunUntil([&] { return answered; });
    std::fprintf(stderr, "mapped before: %s, after: %s; %s: %s\n", before ? "yes" : "no",
                 CurlIsMapped() ? "yes" : "no",
                 request->CurrentState() == HttpRequest::State::Error ? "failed" : "did not fail",
                 request->Error().c_str());
    // The child ends at once, past the fixture's destructor, so it takes its own data folder with it.
    std::filesystem::remove_all(dataFolder.Path());
    std::_Exit(0);
  }

  /// Runs the request in a process of its own, so that no earlier test has loaded the library.
  void ExpectReport(const std::string& report) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RequestNobody(), testing::ExitedWithCode(0), report);
  }
};

TEST_F(Transfers, LibcurlIsLoadedByTheFirstTransfer) {
  ExpectReport("mapped before: no, after: yes; failed: .*127.0.0.1");
}

TEST_F(Transfers, WithoutLibcurlATransferFailsAndSaysWhy) {
  const std::string standIn = dataFolder.Path() + "/libcurl.so.4";
  ASSERT_TRUE(Files::Replace(standIn, "not a library"));
  // Read by the loader of the new process.
  setenv("LD_LIBRARY_PATH", dataFolder.Path().c_str(), 1);
  ExpectReport("mapped before: no, after: no; failed: libcurl.so.4 could not be loaded: " + standIn + ": ");
  unsetenv("LD_LIBRARY_PATH");
}

} // namespace
} // namespace Engine
