#include <fmt/core.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>

#include <thread>

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "backend/economy/inventory.h"
#include "core/save/use_from_save.h"
#include "engine/base/background.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/render/graphics.h"
#include "gameplay/levels/fw_game.h"
#include "support/game_test.h"
#include "support/hosted_title.h"

namespace Ferrowin {
namespace {

using Faults = GameTest;

/// What a player has been shown, and must find again after a kill.
struct Seen {
  bool settled = true; // no reply of the title was on its way, so that nothing unseen can have been saved
  int64_t stars = 0, coins = 0, gems = 0, wallet = 0;
  size_t items = 0;
  uint64_t itemsHash = 0; // ids and custom data

  bool operator==(const Seen& other) const {
    return std::tie(stars, coins, gems, wallet, items, itemsHash) ==
           std::tie(other.stars, other.coins, other.gems, other.wallet, other.items, other.itemsHash);
  }
  std::string Text() const {
    return fmt::format("stars {} coins {} gems {} wallet {} items {} ({:x})", stars, coins, gems, wallet,
                       items, itemsHash);
  }
};

Seen SeenNow() {
  PlayFabBackend& backend = RequireService<PlayFabBackend>();
  std::vector<std::string> items;
  for (const ItemInstance& item : backend.UserInventory)
    items.push_back(item.ItemInstanceId + Json::Serialize(BackendExtensions::GetCombinedCustomData(item)));
  std::ranges::sort(items);
  return {Background::Undelivered(Background::Lane::Backend) == 0,
          Drive::State("stars").AsInt(),
          Drive::State("coins").AsInt(),
          Drive::State("gems").AsInt(),
          Drive::State("wallet").AsInt(),
          items.size(),
          std::hash<std::string>()(Json::Serialize(items))};
}

/// Spends what the last win brought: a box started, or one opened early for gems, and a part bought.
void SpendWinnings() {
  PlayFabBackend& backend = RequireService<PlayFabBackend>();
  const std::vector<ItemInstance> boxes = backend.GetLootBoxes();
  const auto unlocking = std::ranges::find_if(
      boxes, [](const ItemInstance& box) { return BackendExtensions::ToLootBox(box).IsUnlocking; });
  const LootBoxSlotData* slots = backend.lootBoxSlotData();
  if (unlocking != boxes.end() && slots) {
    const auto slot = std::ranges::find(slots->Slots, unlocking->ItemInstanceId) - slots->Slots.begin();
    backend.UnlockLootBox(unlocking->ItemInstanceId, int(slot), true, {});
  } else if (!boxes.empty() && slots) {
    const auto slot = std::ranges::find(slots->Slots, "") - slots->Slots.begin();
    if (slot < std::ssize(slots->Slots)) backend.StartLootBoxUnlock(boxes.front().ItemInstanceId, int(slot));
  }
  for (const CatalogItem& item : backend.CatalogItems) {
    const auto price = item.VirtualCurrencyPrices.find("SC");
    if (item.ItemClass == "Skin" && price != item.VirtualCurrencyPrices.end() &&
        backend.HasEnoughCurrency(int(price->second), "SC") && !backend.GetItemById(item.ItemId)) {
      return backend.PurchaseItemWithVirtualCurrency(item.ItemId, "SC");
    }
  }
}

/// A game in a child process that runs a frame only when the parent says so and reports what it shows
/// before each, so that the parent can kill it at a frame of its choosing and know exactly what was shown.
template <class Report>
class GameOnAString {
 public:
  /// `start` makes the game in the child and hands back its driver; `play` then plays it for ever.
  GameOnAString(const std::function<Drive::Driver&()>& start, const std::function<Report()>& observe,
                const std::function<void()>& play) {
    // AddressSanitizer's allocator is not made safe across a fork, so a child forked while another thread of
    // this process allocates can wait for ever on a lock that nobody will release. Such a child never gets as
    // far as its first report, and is forked again; elsewhere a start has all the time it takes.
#ifdef __SANITIZE_ADDRESS__
    constexpr int kForks = 5, kStartMilliseconds = 60'000;
#else
    constexpr int kForks = 1, kStartMilliseconds = -1;
#endif
    for (int attempt = 0; attempt < kForks && !started; ++attempt) {
      Kill();
      Fork(start, observe, play);
      pollfd first{fromChild, POLLIN, 0};
      started = child > 0 && poll(&first, 1, kStartMilliseconds) == 1 && Read();
    }
  }
  GameOnAString(const GameOnAString&) = delete;
  ~GameOnAString() { Kill(); }

  /// Whether the game reported before its first frame.
  bool Started() const { return started; }
  /// What it showed before the frame to come.
  const Report& Shown() const { return shown; }
  /// Runs one frame; false once the child has gone.
  bool Step() { return write(toChild, "g", 1) == 1 && Read(); }
  /// Kills the child wherever it has got to; true when the kill was what ended it.
  bool Kill() {
    if (child <= 0) return false;
    kill(child, SIGKILL);
    close(toChild);
    close(fromChild);
    int status = 0;
    waitpid(child, &status, 0);
    child = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  void Fork(const std::function<Drive::Driver&()>& start, const std::function<Report()>& observe,
            const std::function<void()>& play) {
    int reports[2], go[2];
    if (pipe(reports) != 0 || pipe(go) != 0) return;
    child = fork();
    if (child == 0) {
      Log::Guarded([&] {
        Drive::Driver& driver = start();
        const auto report = [&] {
          const Report now = observe();
          char goOn = 0;
          if (write(reports[1], &now, sizeof now) != sizeof now || read(go[0], &goOn, 1) != 1) std::_Exit(1);
        };
        report();
        driver.aroundFrame = [&](const auto& frame) {
          frame();
          report();
        };
        play();
      });
      std::_Exit(1);
    }
    close(reports[1]);
    close(go[0]);
    fromChild = reports[0];
    toChild = go[1];
  }

  bool Read() { return read(fromChild, &shown, sizeof shown) == ssize_t(sizeof shown); }

  pid_t child = -1;
  int fromChild = -1, toChild = -1;
  bool started = false;
  Report shown{};
};

class KillLoop : public GameTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Shards, KillLoop, testing::Range(0, 4));

// The game goes on between frames only when the parent says so, and the parent kills it at a random frame,
// while the title's thread may be in the middle of a call, so that what was seen is known exactly.
TEST_P(KillLoop, FindsAfterAKillAtAnyMomentWhatWasLastShown) {
  constexpr int kKills = 52;
  Random random(uint64_t(GetParam()) + 3);
  Seen seen;
  int strict = 0;
  for (int run = 0; run <= kKills; ++run) {
    GameOnAString<Seen> game(
        [&]() -> Drive::Driver& {
          StartGame();
          Drive::AwaitStartUp(*driver);
          return *driver;
        },
        SeenNow,
        [&] {
          for (;;) {
            Do(fmt::format("play 0 {}; solve; wait 0.2", std::min<int64_t>(Count("stars") / 3, 9)));
            SpendWinnings();
            Do("wait 0.5");
          }
        });
    ASSERT_TRUE(game.Started()) << "run " << run;
    const Seen now = game.Shown();
    if (run > 0 && seen.settled) {
      ++strict;
      EXPECT_EQ(now, seen) << "run " << run << " found " << now.Text() << ", was shown " << seen.Text();
    } else if (run > 0) {
      EXPECT_GE(now.stars, seen.stars) << "run " << run;
      EXPECT_GE(now.wallet, seen.wallet) << "run " << run;
    }
    for (int frames = random.Range(1, 1500); frames > 0 && game.Step(); --frames) {
    }
    seen = game.Shown();
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2000)));
    ASSERT_TRUE(game.Kill()) << "run " << run;
  }
  EXPECT_GE(seen.stars, 9);
  EXPECT_GT(strict, kKills / 2);
}

// Where the title keeps no record of what it paid into the wallet, only the saved record holds the win's
// nuts, so that record must leave with the win and not wait out the uploads' throttle.
TEST_F(Faults, KillsInTheSecondsAfterAWinOnATitleWithoutALedgerLoseNothing) {
  constexpr int kKills = 52;
  constexpr float kAfterTheReply = 10;
  struct Shown {
    bool settled; // no call was on its way, so that nothing unseen can have reached the title
    int64_t stars, wallet;
    double now;
  };
  // The title answers in this process, on its clock, while each game runs in a child that leaves this run.
  std::optional<Engine::Run> titleRun(std::in_place);
  Time::UnixMicroseconds();
  HostedTitle title(folder.Path() + "/hosted.db");
  title.fault = HostedTitle::Fault::NoCredits;
  Files::Replace(folder.Path() + "/settings.json",
                 fmt::format(R"({{"backend": {{"url": "{}"}}}})", title.Url()));
  Random random(7);
  Shown last{};
  int strict = 0;
  for (int run = 0; run <= kKills; ++run) {
    GameOnAString<Shown> game(
        [&]() -> Drive::Driver& {
          titleRun.reset();
          StartGame();
          Drive::AwaitStartUp(*driver);
          return *driver;
        },
        [&] {
          return Shown{Background::Undelivered(Background::Lane::Backend) == 0, Count("stars"),
                       Count("wallet"), Time::RealNow()};
        },
        // No other win is on its way in the seconds after one.
        [&] {
          for (;;) Do(fmt::format("play 0 {}; solve; wait 12", std::min<int64_t>(Count("stars") / 3, 9)));
        });
    ASSERT_TRUE(game.Started()) << "run " << run;
    const Shown first = game.Shown();
    if (run > 0 && last.settled) {
      ++strict;
      EXPECT_EQ(first.stars, last.stars) << "run " << run;
      EXPECT_EQ(first.wallet, last.wallet) << "run " << run << ": the nuts of a win were lost";
    } else if (run > 0) {
      // The upload was on its way: what only it held may be lost with it, but the title's own is kept.
      EXPECT_EQ(first.stars, last.stars) << "run " << run;
    }
    // The kill comes at a moment within the seconds after the win's reply has paid the wallet.
    const float delay = random.Range(0.0f, kAfterTheReply);
    std::optional<double> paid;
    for (;;) {
      const Shown& now = game.Shown();
      if (!paid && now.wallet > first.wallet) paid = now.now;
      if ((paid && now.now >= *paid + delay) || !game.Step()) break;
    }
    ASSERT_TRUE(paid) << "run " << run;
    last = game.Shown();
    ASSERT_TRUE(game.Kill()) << "run " << run;
  }
  EXPECT_GT(strict, kKills / 2);
}

TEST_F(Faults, AKillJustAfterAWinKeepsTheNutsThatItShows) {
  const std::string shown = folder.Path() + "/shown";
  // The reply is in and the counter has begun to count, but nothing has been uploaded yet.
  ASSERT_EXIT(
      {
        Do("solve; until stars 3");
        Files::Replace(shown, std::to_string(Count("wallet")));
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
  Do("until scene MainMenu");
  EXPECT_GT(Count("wallet"), 0);
  EXPECT_EQ(std::to_string(Count("wallet")), Files::Read(shown).value());
}

TEST_F(Faults, QuittingWhileTheCoinsStillFlyKeepsThem) {
  InAnEarlierRun([this] { Do("solve; until stars 3; wait 0.2"); });
  Do("until scene MainMenu");
  EXPECT_GT(UseFromSave<Inventory>().record->money, 0);
}

TEST_F(Faults, TheWinSequenceMayOutliveItsStage) {
  Do("solve; until stars 3");
  Destroy(FWGame::current()->Object());
  Do("claim; wait 5");
}

TEST_F(Faults, AFailedWriteRefusesTheResultAndKeepsWhatWasThere) {
  Do("solve; claim; tap NextLevel; until mission 1");
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{0, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  ExpectError("");
  Do("solve; wait 2; expect stars 3");
  EXPECT_TRUE(Shows("NotSaved"));
  EXPECT_EQ(SceneTest::Find<Label>("NotSaved/Reason").text,
            "Your result could not be saved.\nThe file title.db could not be written to.");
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

  // Each wait is twice the last: about 2, then 4 seconds.
  Do("wait 0");
  std::vector<double> attempts;
  for (int seen = 0; attempts.size() < 3 && Time::Now() < 30; Do("wait 0.05")) {
    if (title->Answered(GetParam()) > seen) attempts.push_back(Time::Now()), ++seen;
  }
  ASSERT_EQ(attempts.size(), 3u);
  EXPECT_NEAR(attempts[1] - attempts[0], 2, 0.5);
  EXPECT_NEAR(attempts[2] - attempts[1], 4, 0.5);
  Do("until buttons TryAgain");
  EXPECT_TRUE(SaysNotLoaded());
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

TEST_F(StartUp, TryAgainShowsThatItIsTryingAndThenSaysAgainThatItFailed) {
  UseHostedTitle();
  title->fault = HostedTitle::Fault::Failed;
  ExpectError("");
  const auto bar = [] { return SceneTest::Find<Slider>("Progress").GetValue(); };
  const auto caption = [] { return SceneTest::Find<Label>("Status").text; };
  Do("until buttons TryAgain");
  EXPECT_FLOAT_EQ(bar(), 0.1f);
  Do("tap TryAgain; wait 0.3");
  EXPECT_FALSE(SaysNotLoaded()) << "a refusal that comes at once is not told before the attempt is seen";
  EXPECT_FALSE(Shows("TryAgain"));
  EXPECT_EQ(caption(), "Connecting to server");
  // The bar shows the step that the attempt reported, neither more while it tries nor less once it fails.
  for (const char* wait : {"wait 0.5", "until buttons TryAgain 3"}) {
    Do(wait);
    EXPECT_FLOAT_EQ(bar(), 0.1f) << wait;
  }
  EXPECT_TRUE(SaysNotLoaded());
}

TEST_F(Faults, AWinWhoseReplyIsCutAfterTheTitleSavedShowsWhatTheTitleHolds) {
  HostedTitle title(folder.Path() + "/hosted.db");
  Files::Replace(folder.Path() + "/settings.json",
                 fmt::format(R"({{"backend": {{"url": "{}"}}}})", title.Url()));
  ExpectError("");
  Do("until mission 0");
  const int64_t coins = Count("coins");
  title.Spoil("ExecuteCloudScript", HostedTitle::Fault::CutAfterSaving);
  // What was read back shows the win saved, so the screen shows what a saved win shows.
  Do("solve; claim; until buttons NextLevel; expect stars 3");
  EXPECT_FALSE(Shows("NotSaved"));
  EXPECT_TRUE(RequireService<PlayFabBackend>().HasLootBoxes()) << "the box that the win brought";
  EXPECT_EQ(Count("wallet"), Count("coins") - coins) << "the win's coins, paid once";
  Do("tap NextLevel; until mission 1");
  driver.reset();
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
