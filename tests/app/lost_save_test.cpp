#include <fmt/core.h>

#include "backend/client/play_fab_backend.h"
#include "backend/data/weapons_config.h"
#include "backend/economy/inventory.h"
#include "engine/base/files.h"
#include "engine/timing/time.h"
#include "support/game_test.h"
#include "support/hosted_title.h"
#include "ui/menus/shop/weapon_trade.h"

namespace Ferrowin {
namespace {

/// A player with progress, a hosted title, and one login reply that leaves out the save.
class ALoginWithoutTheSave : public GameTest, public testing::WithParamInterface<HostedTitle::Fault> {
 protected:
  ALoginWithoutTheSave() {
    Files::Replace(folder.Path() + "/settings.json",
                   fmt::format(R"({{"backend": {{"url": "{}"}}}})", title.Url()));
  }
  ~ALoginWithoutTheSave() override { driver.reset(); } // it saves as it quits, so it goes before the title

  static bool OwnsShotgun() { return RequireService<WeaponsConfig>().IsOwned("shotgun"); }

  HostedTitle title{folder.Path() + "/hosted.db"};
};

INSTANTIATE_TEST_SUITE_P(Faults, ALoginWithoutTheSave,
                         testing::Values(HostedTitle::Fault::EmptyUserData, HostedTitle::Fault::NewlyCreated,
                                         HostedTitle::Fault::EmptySave),
                         [](auto& row) {
                           switch (row.param) {
                             case HostedTitle::Fault::NewlyCreated:
                               return "NewlyCreated";
                             case HostedTitle::Fault::EmptySave:
                               return "EmptySave";
                             default:
                               return "EmptyUserData";
                           }
                         });

TEST_P(ALoginWithoutTheSave, IsTriedAgainAndCostsNoProgress) {
  int64_t stars = 0;
  InAnEarlierRun([&] {
    for (int mission = 0; WeaponTrade::Wallet() < 200 && mission < 6; ++mission)
      Do(fmt::format("until mission {}; solve; claim; tap NextLevel; wait 1", mission));
    ASSERT_TRUE(WeaponTrade::Buy(RequireService<WeaponsConfig>(), "shotgun"));
    Do("wait 2");
    stars = Count("stars");
  });

  title.Spoil("LoginWithAndroidDeviceID", GetParam());
  const int uploads = title.Answered("UpdateUserData"), logins = title.Answered("LoginWithAndroidDeviceID");
  ExpectError("");
  StartGame();
  Do("until buttons TryAgain");
  EXPECT_EQ(title.Answered("UpdateUserData"), uploads) << "nothing goes up before a sound login";
  Do("until scene MainMenu 20");
  EXPECT_EQ(title.Answered("LoginWithAndroidDeviceID"), logins + 2);
  EXPECT_TRUE(OwnsShotgun());
  driver.reset();

  Do("until scene MainMenu 20");
  EXPECT_TRUE(OwnsShotgun());
  EXPECT_EQ(Count("stars"), stars);
}

/// A hosted title that takes a first session's wins, but none of its uploads.
class AFirstSessionWhoseUploadsAllFailed : public GameTest {
 protected:
  AFirstSessionWhoseUploadsAllFailed() {
    Files::Replace(folder.Path() + "/settings.json",
                   fmt::format(R"({{"backend": {{"url": "{}"}}}})", title.Url()));
  }
  ~AFirstSessionWhoseUploadsAllFailed() override { driver.reset(); }

  HostedTitle title{folder.Path() + "/hosted.db"};
};

// The title holds the stars and the payments, never the save: every try of the next start brings a login
// without it, and the start goes on from what the title holds once start-up's retries have all brought that.
TEST_F(AFirstSessionWhoseUploadsAllFailed, EndsInANewSaveFromWhatTheTitleHoldsOnceEveryRetryHasSaidSo) {
  ExpectError("");
  title.Spoil("UpdateUserData", HostedTitle::Fault::Failed, -1);
  int64_t wallet = 0;
  InAnEarlierRun([&] {
    Do("until mission 0; solve; until stars 3; wait 2");
    wallet = Count("wallet");
  });
  ASSERT_GT(wallet, 0);
  title.Mend("UpdateUserData");

  const int logins = title.Answered("LoginWithAndroidDeviceID");
  Do("until buttons TryAgain");
  Do("until scene MainMenu 60");
  EXPECT_EQ(title.Answered("LoginWithAndroidDeviceID"), logins + PlayFabBackend::kRefusalsBeforeTaken);
  EXPECT_GT(Time::Now(), 2 + 4 + 8 + 16);
  EXPECT_EQ(Count("stars"), 3);
  EXPECT_EQ(Count("wallet"), wallet) << "paid from the title's sum of payments";
  EXPECT_THAT(
      Files::Read(folder.Path() + "/log.txt").value_or(""),
      testing::HasSubstr("The login brings no save, but its LevelRatings show that the account has "
                         "played. It is the title's word, and is taken: a new save, from what the title "
                         "holds."));
  driver.reset();

  // The new save went up, and the next start is a sound one.
  Do("until scene MainMenu 10");
  EXPECT_EQ(title.Answered("LoginWithAndroidDeviceID"), logins + PlayFabBackend::kRefusalsBeforeTaken + 1);
  EXPECT_EQ(Count("wallet"), wallet);
}

} // namespace
} // namespace Ferrowin
