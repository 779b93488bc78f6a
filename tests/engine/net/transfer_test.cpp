#include <cstdlib>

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
    std::_Exit(0);
  }
};

TEST_F(Transfers, LibcurlIsLoadedByTheFirstTransferAndWithoutItTheTransferFails) {
  // Each request runs in a process of its own, so that no earlier test has loaded the library.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string standIn = dataFolder.Path() + "/libcurl.so.4";
  ASSERT_TRUE(Files::Replace(standIn, "not a library"));
  const struct {
    const char* libraryPath;
    std::string report;
  } cases[] = {
      {nullptr, "mapped before: no, after: yes; failed: .*127.0.0.1"},
      {dataFolder.Path().c_str(),
       "mapped before: no, after: no; failed: libcurl.so.4 could not be loaded: " + standIn + ": "},
  };
  for (const auto& [libraryPath, report] : cases) {
    // Read by the loader of the new process.
    if (libraryPath) setenv("LD_LIBRARY_PATH", libraryPath, 1);
    EXPECT_EXIT(RequestNobody(), testing::ExitedWithCode(0), report);
    unsetenv("LD_LIBRARY_PATH");
  }
}

} // namespace
} // namespace Engine
