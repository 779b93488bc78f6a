#include <fmt/core.h>

#include "backend/data/weapons_config.h"
#include "backend/economy/inventory.h"
#include "engine/base/files.h"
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
                         testing::Values(HostedTitle::Fault::EmptyUserData, HostedTitle::Fault::NewlyCreated),
                         [](auto& row) {
                           return row.param == HostedTitle::Fault::NewlyCreated ? "NewlyCreated"
                                                                                : "EmptyUserData";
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

} // namespace
} // namespace Ferrowin
