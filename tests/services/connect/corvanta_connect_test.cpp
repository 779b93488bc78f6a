/*
 * Runs the connect client against a loopback HTTPS server whose certificate the fixture makes it
 * trust. A single handler answers GET requests on any path from the status, body and cutShort
 * fields, which the tests change between calls, and keeps each request so that they can check what
 * was sent or that nothing was. Authenticate and Download send, run one frame and hand back what
 * the callback heard.
 */
#include "services/connect/corvanta_connect.h"

#include "core/services/settings.h"
#include "engine/base/files.h"
#include "engine/device/preferences.h"
#include "engine/net/trust.h"
#include "services/connect/extension_methods.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"
#include "support/test_certificate.h"

namespace Ferrowin {
namespace {

class Connect : public SceneTest {
 protected:
  Connect() {
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      requests.push_back(request);
      response.status = status;
      if (!cutShort) return response.set_content(body, "text/plain");
      // Announces 1000 bytes, sends 4 and returns false, which makes the server drop the
      // connection in the middle of the body.
      response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        return sink.write("half", 4) && false;
      });
    });
    // The port is known only once the server runs, so the handler is set before this and the
    // address after it.
    const std::string host = "localhost:" + std::to_string(running.emplace(server).port);
    Settings::Current().connect = {host, host};
    Net::TrustCertificates(tls.certificate);
  }

  ServerResponse<AuthenticateObject> Authenticate(const std::string& key) {
    std::optional<ServerResponse<AuthenticateObject>> heard;
    CorvantaConnect::Initialize("game7", key, "api", [&](const auto& reply) { heard = reply; });
    Step();
    // Throws if no reply came within the frame, so a lost callback fails the test.
    return heard.value();
  }
  std::optional<std::string> Download(const std::string& fileName, bool overrideFromDisk) {
    std::optional<std::string> heard;
    CorvantaConnect::DownloadFile(CorvantaConnect::CDNUrl("a.bin", true, 3), fileName, overrideFromDisk,
                                  [&](const std::string&, const std::string& bytes) { heard = bytes; });
    Step();
    return heard;
  }

  const TestCertificate tls;
  httplib::SSLServer server{tls.certificate.c_str(), tls.key.c_str()};
  std::vector<httplib::Request> requests;
  int status = 200;
  // The null country must come out as "unidentified", and the unknown field extra must do no harm.
  std::string body = R"({"success":true,"data":{"requireGdpr":false,"country":null,"extra":1}})";
  bool cutShort = false;
  // Declared last and so destroyed first, before the server it was made from and the fields that
  // the handler uses.
  std::optional<LoopbackServer> running;
};

TEST_F(Connect, AuthenticatesOverHttpsWithTheDefaultHeaders) {
  EXPECT_EQ(Authenticate("").errorMessage, "No API key provided!");
  // A line break would end the header and begin another one, so such a key has to fail before
  // anything is sent.
  EXPECT_FALSE(Authenticate("key\r\nX-Admin: yes").success);
  Net::TrustCertificates("");
  EXPECT_FALSE(Authenticate("key").success);
  EXPECT_TRUE(requests.empty());

  Net::TrustCertificates(tls.certificate);
  status = 403;
  EXPECT_EQ(Authenticate("key").errorMessage, "Forbidden");
  EXPECT_FALSE(CorvantaConnect::Initialized());

  status = 200;
  EXPECT_TRUE(Authenticate("key").success && CorvantaConnect::Initialized());
  EXPECT_FALSE(CorvantaConnect::AuthenticateData()->requireGdpr);
  EXPECT_EQ(CorvantaConnect::AuthenticateData()->country, "unidentified");
  const std::pair<const char*, std::string> headers[] = {
      {"UUID", Preferences::DeviceId()}, {"GameId", "game7"}, {"Platform", "android"}, {"X-Api-Key", "key"}};
  for (const auto& [name, value] : headers) EXPECT_EQ(requests.back().get_header_value(name), value);

  body = "<html>";
  // Announced before the call that logs it: a status of 200 with a body that is not JSON is a
  // failure.
  ExpectError("JSON");
  EXPECT_FALSE(Authenticate("key").success);
  status = 202;
  // Even a 2xx status is handed back as the error code when it is not 200.
  EXPECT_EQ(Authenticate("key").errorCode, 202);
}

TEST_F(Connect, OnlyACompleteDownloadReplacesTheCachedFile) {
  // The length is given because the bytes include a zero, at which a plain literal would end after
  // "one".
  const std::string first("one\0\xff", 5);
  body = first;
  EXPECT_EQ(Download("a.bin", false), first);
  EXPECT_EQ(requests.back().get_param_value("v"), "3");
  body = "two";
  // Without the override the cached bytes win over the server's new body, and the count below
  // shows that no request was made.
  EXPECT_EQ(Download("a.bin", false), first);
  EXPECT_EQ(requests.size(), 1u);

  cutShort = true;
  EXPECT_EQ(Download("a.bin", true), std::nullopt);
  cutShort = false;
  status = 404;
  EXPECT_EQ(Download("a.bin", true), std::nullopt);
  status = 304;
  // 304 is answered from the cache, which proves that neither the broken transfer nor the 404 has
  // touched the file.
  EXPECT_EQ(Download("a.bin", true), first);
  status = 200;
  EXPECT_EQ(Download("a.bin", true), "two");
  EXPECT_EQ(Files::Read(DataFolder::PathOf("Saved/a.bin")), "two");
}

TEST_F(Connect, ANameThatLeavesTheCacheIsRefused) {
  CorvantaConnect::PrepareLocalStorage();
  ExpectError("no name for a cached file");
  // A step up, the path of an existing key file, a step up hidden behind a folder, and no name at
  // all. Each is tried with and without the override, since both ways use the name.
  for (const std::string& name :
       {std::string("../key.pem"), tls.key, std::string("a/../../key.pem"), std::string()}) {
    for (const bool overrideFromDisk : {false, true})
      EXPECT_EQ(Download(name, overrideFromDisk), std::nullopt) << name;
  }
  EXPECT_TRUE(requests.empty());
}

TEST_F(Connect, OnlyAnUnfinishedRequestIsAborted) {
  // An abort before Send must hold, so that request never reaches the server. An abort after the
  // reply must change nothing. Hence one request in all.
  for (const bool abortFirst : {true, false}) {
    const auto request = CorvantaConnect::CreateHTTPRequest("news", HttpMethod::Get, "other key");
    if (abortFirst) ExtensionMethods::SafeAbort(*request);
    request->Send();
    Step();
    ExtensionMethods::SafeAbort(*request);
    EXPECT_EQ(request->CurrentState(),
              abortFirst ? HttpRequest::State::Aborted : HttpRequest::State::Finished);
  }
  EXPECT_EQ(requests.size(), 1u);
}

} // namespace
} // namespace Ferrowin
