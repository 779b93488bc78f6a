/*
 * Gives the client replies that are malformed, failed, late, cut short or too large, and checks
 * that each ends as a failed call without spoiling what the client already holds. The first tests
 * forge envelopes in `WatchedTransport`, so the client's reading of them is tested alone. The
 * hosted tests send spoilt replies over HTTP, and the last one drives `HostedTransport` directly
 * against a small server of its own.
 */
#include <future>

#include "app/title_connection.h"
#include "backend/backend_fixture.h"
#include "backend/client/hosted_transport.h"
#include "core/services/settings.h"
#include "engine/base/background.h"
#include "engine/base/files.h"
#include "engine/device/platform.h"
#include "support/hosted_title.h"
#include "support/loopback_server.h"

namespace Ferrowin {
namespace {

std::string Ok(const std::string& data) { return R"({"code":200,"status":"OK","data":)" + data + "}"; }
// Wraps `data` as a server function's result, one level deeper than `Ok`: `Done("null")` is a good
// envelope around a successful function whose `Data` is null.
std::string Done(const std::string& data) {
  return Ok(R"({"FunctionResult":{"Success":true,"Data":)" + data + "}}");
}

TEST_F(BackendTest, AnUnreadableReplyIsAFailedCallAndChangesNoCache) {
  LogIn();
  // A real win, made before anything is forged, supplies a box that the `start` rows can name.
  const std::string box = Win("meadow_m01").LootBoxes.at(0).ItemInstanceId;
  const std::function<bool()> inventory = [&] {
    return Await<PlayFabResponse<GetUserInventoryResult>>([&](auto done) { backend->GetUserInventory(done); })
        .Success;
  };
  const std::function<bool()> catalog = [&] {
    return Await<PlayFabResponse<GetCatalogItemsResult>>([&](auto done) { backend->GetCatalog(done); })
        .Success;
  };
  const std::function<bool()> upgrade = [&] {
    return Await<UpgradeResponse>([&](auto done) { backend->UpgradeCharacter(done); }).Success;
  };
  const std::function<bool()> start = [&] {
    using Reply = CustomResponse<StartLootBoxUnlockResponse>;
    return Await<Reply>([&](auto done) { backend->StartLootBoxUnlock(box, 0, done); }).Success;
  };
  const std::function<bool()> win = [&] { return Win("meadow_m02").Success; };
  // The ticket of a real call is put into one row's error message, so that the check at the end
  // shows whether the client logs such a message with the ticket in it.
  const std::string ticket = transport->calls.back().ticket;

  // The rows go from text that is no JSON, through missing parts, to values of the wrong type or
  // size: 99999999999 does not fit 32 bits, and 9223372036854775807 is the largest 64-bit number,
  // given as a time. The last row is a failed function that still carries a win's data, from which
  // nothing may be taken.
  const std::pair<std::function<bool()>, std::string> cases[] = {
      {inventory, ""},
      {inventory, "<html>Gateway</html>"},
      {inventory, R"({"code":200,"data":{"Inventory":[{"ItemId":"baz)"},
      {inventory, "[200]"},
      {inventory, R"({"code":200})"},
      {inventory, R"({"code":401,"errorMessage":"Bad ticket )" + ticket + R"("})"},
      {inventory, Ok("{}")},
      {inventory, Ok(R"({"Inventory":[],"VirtualCurrency":{"SC":"many"}})")},
      {inventory, Ok(R"({"Inventory":[],"VirtualCurrency":{"SC":99999999999}})")},
      {inventory, Ok(R"({"Inventory":[{}],"VirtualCurrency":{}})")},
      {catalog, Ok(R"({"Catalog":{}})")},
      {upgrade, Ok("{}")},
      {upgrade, Done("null")},
      {upgrade, Done(R"({"UpgradeTokens":{}})")},
      {start, Done(R"({"Constants":"{\"UnlocksAt\":\"soon\"}"})")},
      {start, Done(R"({"Constants":"{\"UnlocksAt\":\"9223372036854775807\"}"})")},
      {win, Done(R"({"Rating":3,"Money":500,"LootBoxes":7})")},
      {win, Ok(R"({"FunctionResult":{"Success":false,"Data":{"Rating":3,"Improved":true,"Money":9}}})")},
  };
  ExpectError("[BACKEND]");
  // Taken once and not renewed, so a change let through by one row also shows in the rows after
  // it.
  const std::string before = Caches();
  for (const auto& [call, envelope] : cases) {
    // The envelope is forged for all three names, so an inventory read that follows a failed
    // function meets the same bad reply and cannot refresh the caches.
    for (const char* name : {"GetUserInventory", "GetCatalogItems", "ExecuteCloudScript"})
      transport->forged[name] = envelope;
    EXPECT_FALSE(call()) << envelope;
    EXPECT_EQ(Caches(), before) << envelope;
  }
  EXPECT_EQ(Logged(ticket), 0);
}

TEST_F(BackendTest, AFailedStartUpReplyIsToldAndAskedForAgainUntilTheGameMayStart) {
  int failures = 0;
  Bus().Connect(BackendEvents::OnStartUpDataFailed, this, [&] { ++failures; });
  const std::string failed =
      R"({"code":500,"status":"InternalServerError","error":"InternalError","errorMessage":"Down"})";
  ExpectError("Down");
  for (const char* call : {"GetCatalogItems", "GetUserInventory"}) transport->forged[call] = failed;
  LogIn();
  // One event comes for each failed reply: catalog and inventory make 2, asking for both again
  // makes 4, and asking for the inventory alone makes 5.
  EXPECT_EQ(failures, 2);
  backend->RequestMissingData();
  Settle();
  EXPECT_EQ(failures, 4);
  EXPECT_EQ(dataLoaded, 0);

  transport->forged.erase("GetCatalogItems");
  backend->RequestMissingData();
  Settle();
  EXPECT_EQ(failures, 5) << "the inventory is still missing";
  transport->forged.clear();
  backend->RequestMissingData();
  Settle();
  EXPECT_EQ(dataLoaded, 1);

  transport->forged["GetUserInventory"] = failed;
  backend->GetUserInventory();
  Settle();
  EXPECT_EQ(failures, 5) << "once the game has started, a failure is only the call's";
}

TEST_F(BackendTest, AFailedFunctionLogsItsFailureAndACallThatCameBackItsResult) {
  LogIn();
  const auto buy = [&] {
    Await<PlayFabResponse<bool>>(
        [&](auto done) { backend->PurchaseItemWithVirtualCurrency("brix_farmer_feet", "SC", done); });
  };
  const auto win = [&] { Win("meadow_m01"); };
  struct Case {
    std::function<void()> call;
    const char* function;
    std::string envelope, cause;
    int calls, errors; // lines "ExecuteCloudScriptResult succeed", and error lines
  };
  // A purchase's failure is an error line with the reply's message; a mission's report has none.
  const Case cases[] = {
      {buy, "PurchaseItem", Ok("{}"), "PurchaseItem failed", 1, 1},
      {win, "SendLevelComplete", Ok("{}"), "SendLevelComplete failed", 1, 0},
      {buy, "PurchaseItem", R"({"code":503,"errorMessage":"Busy"})", "Busy", 0, 2},
      {buy, "PurchaseItem", Ok(R"({"FunctionResult":{"Success":false,"Message":"Sold out"}})"), "Sold out", 1,
       1},
      {win, "SendLevelComplete", Ok(R"({"FunctionResult":{"Success":false,"Message":"Too late"}})"),
       "SendLevelComplete failed", 1, 0},
      {win, "SendLevelComplete", Done("null"), "LevelComplete gave no data", 1, 1},
  };
  ExpectError("");
  for (const Case& failure : cases) {
    transport->forged["ExecuteCloudScript"] = failure.envelope;
    // The log keeps growing over the rows, so each count is taken before the call and compared as
    // a difference.
    const int errors = Log::ErrorCount(), calls = Logged("ExecuteCloudScriptResult succeed"),
              failed = Logged(std::string(failure.function) + " failed"),
              succeeded = Logged(std::string(failure.function) + " succeed"), causes = Logged(failure.cause);
    failure.call();
    // At least one more line, not exactly one, because the cause may also stand in the failure
    // line counted next.
    EXPECT_GE(Logged(failure.cause), causes + 1) << failure.envelope;
    EXPECT_EQ(Logged(std::string(failure.function) + " failed"), failed + 1) << failure.envelope;
    EXPECT_EQ(Logged(std::string(failure.function) + " succeed"), succeeded) << failure.envelope;
    // This line tells that the envelope arrived, not that the function worked: a refused purchase
    // in a 200 envelope counts 1, the 503 reply counts 0.
    EXPECT_EQ(Logged("ExecuteCloudScriptResult succeed") - calls, failure.calls) << failure.envelope;
    EXPECT_EQ(Log::ErrorCount() - errors, failure.errors) << failure.envelope;
  }
}

// An empty inventory is a readable reply, so it is asked for again and not reported as failed.
// After the fourth answer the game starts without items, which keeps the repeats finite.
TEST_F(BackendTest, AnInventoryThatStaysEmptyIsAskedForFourTimes) {
  transport->forged["GetUserInventory"] = Ok(R"({"Inventory":[],"VirtualCurrency":{}})");
  LogIn();
  EXPECT_EQ(transport->Count("GetUserInventory"), 4);
  EXPECT_EQ(dataLoaded, 1);
}

TEST_F(BackendTest, AReplyIsMirroredButNotHeardOnceItsOwnerIsGone) {
  LogIn();
  const int coins = backend->Balance("SC");
  // The temporary `Entity` is destroyed at the end of this statement, before `Settle` delivers the
  // reply. The handler must then stay silent, while the balance still has to grow.
  backend->SendLevelComplete({"meadow_m01"}, {Entity(), [](const auto&) { ADD_FAILURE(); }});
  Settle();
  EXPECT_GT(backend->Balance("SC"), coins);
}

TEST_F(BackendTest, ADamagedDatabaseEndsTheGameWithItsName) {
  // The file has to be replaced before `LogIn`, since the title is connected there.
  Files::Replace(DataFolder::PathOf("title.db"), "Not a database, and long enough to be looked at.");
  ExpectError("title.db");
  LogIn();
  EXPECT_FALSE(backend->IsAuthenticated);
  EXPECT_THAT(Platform::Failure(), testing::HasSubstr(DataFolder::PathOf("title.db")));
}

// Serves the title over HTTP. `hosted` is built with the fixture, before a test body can cause
// `Connect` to ask for its address.
class HostedBackendTest : public BackendTest {
 protected:
  std::shared_ptr<ITitleTransport> Connect() override {
    Settings settings;
    settings.backend.url = hosted->Url();
    return ConnectToTitle(settings);
  }

  std::optional<HostedTitle> hosted{DataFolder::PathOf("hosted.db")};
};

TEST_F(HostedBackendTest, AReplyLargerThanAnyHonestOneIsAFailedCall) {
  LogIn();
  ExpectError("longer than");
  // 4 << 20 is 4,194,304 bytes and must pass, one byte above the limit must fail, and 200 << 20 is
  // 209,715,200 bytes, far beyond it.
  const std::pair<std::size_t, bool> cases[] = {
      {4 << 20, true}, {HostedTransport::kMaxReplyBytes + 1, false}, {200 << 20, false}};
  for (const auto& [bytes, accepted] : cases) {
    hosted->hugeBytes = bytes;
    hosted->Spoil("GetUserInventory", HostedTitle::Fault::Huge);
    const auto reply =
        Await<PlayFabResponse<GetUserInventoryResult>>([&](auto done) { backend->GetUserInventory(done); });
    EXPECT_EQ(reply.Success, accepted) << bytes;
  }
  EXPECT_FALSE(backend->UserInventory.empty());
}

TEST_F(HostedBackendTest, AStartUpReplyThatComesTooLateFailsAndIsTold) {
  int failures = 0;
  Bus().Connect(BackendEvents::OnStartUpDataFailed, this, [&] { ++failures; });
  hosted->lateSeconds = 16;
  // The fault spoils one reply, so the second request gets its catalog without any mending.
  hosted->Spoil("GetCatalogItems", HostedTitle::Fault::Late);
  ExpectError("GetCatalogItems");
  LogIn();
  EXPECT_EQ(failures, 1);
  backend->RequestMissingData();
  Settle();
  EXPECT_EQ(dataLoaded, 1);
}

TEST_F(SceneTest, TheHostedTransportFailsWhatIsNoAnswerFromTheTitle) {
  std::promise<void> release;
  httplib::Server server;
  // Holds the request until the promise is fulfilled below. A promise gives its future once, so
  // this path can be asked for a single time.
  server.Post("/Client/Silent", [&](auto&, auto&) { release.get_future().wait(); });
  // The redirect leads to a good answer, and 307 keeps the POST, so a client that followed it
  // would wrongly succeed.
  server.Post("/Client/Moved", [](auto&, auto& response) { response.set_redirect("/Client/Fine", 307); });
  server.Post("/Client/Fine",
              [](auto&, auto& response) { response.set_content(Ok("{}"), "application/json"); });
  // The body is a good envelope, so the status alone marks this as a failure.
  server.Post("/Client/Broken", [](auto&, auto& response) {
    response.status = 500;
    response.set_content(Ok("{}"), "application/json");
  });
  // Announces 1000 bytes, sends the 36 of `Ok("{}")` and breaks off. What arrived would parse, so
  // the missing length has to be noticed.
  server.Post("/Client/CutShort", [](auto&, httplib::Response& response) {
    response.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write(Ok("{}").data(), Ok("{}").size());
      return false;
    });
  });
  const LoopbackServer running(server);
  const auto ask = [&](const std::string& url, const char* call, double timeout = 10) {
    std::string envelope;
    // The transport is a temporary and is gone before `Step`, so the reply must not depend on it
    // still being there.
    HostedTransport(url, timeout).Send({call, "{}", ""}, {}, [&](const std::string& answer) {
      envelope = answer;
    });
    EXPECT_EQ(envelope, "") << "answered in the same frame";
    Step();
    return envelope;
  };

  EXPECT_EQ(ask(running.Url() + "/", "Fine"), Ok("{}"));
  for (const char* call : {"Moved", "Broken", "CutShort"})
    EXPECT_THAT(ask(running.Url(), call), testing::HasSubstr("503")) << call;
  EXPECT_THAT(ask(running.Url(), "Silent", 0.3), testing::HasSubstr("timed out"));
  // Lets the waiting handler return before the server is taken down at the end of the test.
  release.set_value();
  for (const char* url : {"http://title.example", "http://127.0.0.1.example",
                          "http://localhost@title.example", "file:///tmp"}) {
    EXPECT_THAT(ask(url, "Fine"), testing::HasSubstr("only HTTPS")) << url;
  }
}

} // namespace
} // namespace Ferrowin
