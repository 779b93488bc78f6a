#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "backend/client/play_fab_backend.h"
#include "backend/economy/inventory.h"
#include "core/save/use_from_save.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/canvas/label.h"
#include "engine/render/graphics.h"
#include "gameplay/levels/fw_game.h"
#include "support/game_test.h"
#include "support/hosted_title.h"

namespace Ferrowin {
namespace {

using Faults = GameTest;

/// What a player has been shown, and must never lose.
struct Seen {
  int64_t stars = 0;
  int64_t coins = 0;
  size_t items = 0;
};

Seen SeenNow() {
  return {Drive::State("stars").AsInt(), Drive::State("coins").AsInt(),
          RequireService<PlayFabBackend>().UserInventory.size()};
}

TEST_F(Faults, AKillAtAnyMomentLosesNothingThatWasSeen) {
  Random random(3);
  Seen seen;
  for (int run = 0; run < 12; ++run) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      // It checks what the run before it had seen, and then wins missions, telling after each frame what it
      // sees.
      Log::Guarded([&] {
        StartGame();
        Drive::AwaitStartUp(*driver);
        const Seen found = SeenNow();
        if (found.stars < seen.stars || found.coins < seen.coins || found.items < seen.items) std::_Exit(1);
        driver->aroundFrame = [&](const auto& frame) {
          frame();
          const Seen now = SeenNow();
          if (write(ends[1], &now, sizeof now) < 0) std::_Exit(1);
        };
        for (;;) Do(fmt::format("play 0 {}; solve; wait 0.2", std::min<int64_t>(Count("stars") / 3, 9)));
      });
      std::_Exit(1);
    }
    close(ends[1]);
    for (int frames = random.Range(1, 1500); read(ends[0], &seen, sizeof seen) > 0;) {
      if (--frames == 0) kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << run;
  }
  EXPECT_GE(seen.stars, 9);
}

TEST_F(Faults, QuittingWhileTheCoinsStillFlyKeepsThem) {
  InAnEarlierRun([this] { Do("solve; until stars 3; wait 0.2"); });
  Do("until scene MainMenu");
  EXPECT_GT(UseFromSave<Inventory>().record->money, 0);
}

TEST_F(Faults, TheWinSequenceMayOutliveItsStage) {
  Do("solve; until stars 3");
  Destroy(FWGame::current->Object());
  Do("claim; wait 5");
}

TEST_F(Faults, AFullDiskRefusesTheResultAndKeepsWhatWasThere) {
  Do("solve; claim; tap NextLevel; until mission 1");
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{0, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  ExpectError("");
  Do("solve; wait 2; expect stars 3");
  EXPECT_TRUE(Shows("NotSaved"));
  setrlimit(RLIMIT_FSIZE, &limit);
  Do("tap Retry; until screen main; solve; until stars 6");
}

TEST_F(Faults, ATitleThatCannotBeReachedIsSaidOnTheLoadingScreen) {
  Files::Replace(folder.Path() + "/settings.json", R"({"backend": {"url": "http://127.0.0.1:1"}})");
  ExpectError("");
  Do("wait 10; expect scene Startup");
  EXPECT_NE(SceneTest::Find<Label>("Status").text.find("could not be loaded"), std::string::npos);
}

TEST_F(Faults, AHostedTitleThatFailsInMidCampaignCostsOnlyTheResultInHand) {
  using enum HostedTitle::Fault;
  HostedTitle title(folder.Path() + "/hosted.db");
  Files::Replace(folder.Path() + "/settings.json",
                 fmt::format(R"({{"backend": {{"url": "{}"}}}})", title.Url()));
  ExpectError("");
  Do("solve; claim; tap NextLevel; until mission 1");
  for (const auto fault : {Rubbish, ErrorPage, HangsUp}) {
    title.fault = fault;
    Do("solve; wait 12; expect stars 3");
    EXPECT_TRUE(Shows("NotSaved"));
    Do("tap Retry; until screen main");
  }
  title.fault = None;
  Do("solve; until stars 6");
  driver.reset(); // it saves as it quits, so it goes before the title
}

class StartUp : public Faults {
 protected:
  ~StartUp() override { driver.reset(); } // it saves as it quits, so it goes before the title

  void UseHostedTitle() {
    title.emplace(folder.Path() + "/hosted.db");
    Files::Replace(folder.Path() + "/settings.json",
                   fmt::format(R"({{"backend": {{"url": "{}"}}}})", title->Url()));
  }
  static bool SaysNotLoaded() {
    return SceneTest::Find<Label>("Status").text.find("could not be loaded") != std::string::npos;
  }

  std::optional<HostedTitle> title;
};

/// The call whose reply fails. The backend's tests show the same of the local title.
class AStartUpCall : public StartUp, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Fails, AStartUpCall,
                         testing::Values("LoginWithAndroidDeviceID", "GetCatalogItems", "GetUserInventory"),
                         [](auto& row) { return std::string(row.param); });

TEST_P(AStartUpCall, IsTriedAgainByItselfEachTimeLater) {
  ExpectError("");
  UseHostedTitle();
  title->Spoil(GetParam(), HostedTitle::Fault::Failed, 3);
  Do("until buttons TryAgain");
  EXPECT_TRUE(SaysNotLoaded());

  // Each wait is twice the last: about 2, then 4 seconds.
  std::vector<double> attempts = {Time::Now()};
  for (int seen = title->Answered(GetParam()); attempts.size() < 3 && Time::Now() < attempts[0] + 20;
       Do("wait 0.05")) {
    if (title->Answered(GetParam()) > seen) attempts.push_back(Time::Now()), ++seen;
  }
  ASSERT_EQ(attempts.size(), 3u);
  EXPECT_NEAR(attempts[1] - attempts[0], 2, 0.5);
  EXPECT_NEAR(attempts[2] - attempts[1], 4, 0.5);
  Do("until mission 0 20");
  EXPECT_FALSE(Shows("TryAgain"));
}

TEST_F(StartUp, TryAgainAsksAtOnce) {
  UseHostedTitle();
  title->fault = HostedTitle::Fault::Failed;
  ExpectError("");
  Do("until buttons TryAgain");
  const int asked = title->Answered("LoginWithAndroidDeviceID");
  Do("tap TryAgain; wait 0.2");
  EXPECT_EQ(title->Answered("LoginWithAndroidDeviceID"), asked + 1);
  Do("until buttons TryAgain");
  title->fault = HostedTitle::Fault::None;
  Do("tap TryAgain; until mission 0 10");
}

TEST_F(Faults, AResizeLostFocusAndAStallInMidAimLeaveTheGamePlayable) {
  Do("begin; aim 135");
  Application& application = driver->Game();
  application.SetFocused(false);
  application.SetPaused(true);
  application.SetPaused(false);
  Graphics::SetScreenSize({768, 1024});
  application.RunFrame(8);
  driver->Release(Input::Pointer().position);
  application.SetFocused(true);
  Do("wait 1; until shells 0; expect hero alive; solve; claim");
}

} // namespace
} // namespace Ferrowin
