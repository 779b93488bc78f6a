#include "backend/client/either_transport.h"
#include "core/save/save_system.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/device/preferences.h"

namespace Ferrowin {
namespace {

using enum HostedTitle::Fault;
constexpr const char* kLogin = "LoginWithAndroidDeviceID";

/// Each login after the first is made by a client of its own, as the next start of the game would make it.
class Login : public EitherTransport {
 protected:
  PlayFabResponse<LoginResult> LogInAgain(std::optional<HostedTitle::Fault> fault = std::nullopt) {
    if (fault) Spoil(*fault);
    auto& next = clients.emplace_back(
        std::make_shared<PlayFabBackend>(PlayFabEnvironment{.TitleId = "TEST"}, Bus(), transport));
    auto reply = Await<PlayFabResponse<LoginResult>>([&](auto done) { next->Authenticate(done); });
    transport->forged.erase(kLogin);
    return reply;
  }

  /// The proxy spoils the hosted title's next login reply; the local title's is spoilt in the same way.
  void Spoil(HostedTitle::Fault fault) {
    if (hosted) return hosted->Spoil(kLogin, fault);
    const Value::Map request = {{"TitleId", "TEST"},
                                {"AndroidDeviceId", Preferences::DeviceId()},
                                {"CreateAccount", true},
                                {"InfoRequestParameters", Json::Encode(CombinedInfoRequestParams())}};
    std::string envelope;
    transport->title->Send({kLogin, ToJson(request), ""}, this, [&](const auto& reply) { envelope = reply; });
    Step();
    transport->forged[kLogin] = fault == EmptyUserData ? HostedTitle::WithoutUserData(envelope)
                                                       : HostedTitle::AsNewlyCreated(envelope);
  }

  /// Each spoilt login fails, with its cause, and uploads nothing; the next, sound one brings the save.
  void ExpectRefusedUntilSound(const std::string& cause) {
    const std::string save = StoredOnTitle("SaveData");
    for (const auto fault : {EmptyUserData, NewlyCreated}) {
      const int uploads = transport->Count("UpdateUserData");
      const auto refused = LogInAgain(fault);
      EXPECT_FALSE(refused.Success);
      EXPECT_THAT(refused.Error.value_or(PlayFabError()).ErrorMessage, testing::HasSubstr(cause));
      const auto sound = LogInAgain();
      ASSERT_TRUE(sound.Success);
      EXPECT_EQ(sound.Data->InfoResultPayload.UserData.at("SaveData").Value, save);
      EXPECT_EQ(transport->Count("UpdateUserData"), uploads);
    }
  }

  std::vector<std::shared_ptr<PlayFabBackend>> clients;
};

INSTANTIATE_TEST_SUITE_P(Transports, Login, testing::Values("Local", "Hosted"),
                         [](auto& row) { return row.param; });

TEST_P(Login, AReplyWithoutTheSaveOfAnAccountThatHasPlayedFailsUntilASoundOneComes) {
  ExpectError("");
  // A true first start: the new account has nothing, and its fresh save goes up.
  LogIn();
  ASSERT_TRUE(backend->IsAuthenticated);
  RequireService<ISaveSystem>().SetValue("soundsEnabled", false);
  Settle();
  EXPECT_EQ(StoredOnTitle("SaveData"), R"({"soundsEnabled":"false"})");
  ExpectRefusedUntilSound("this device has seen the account's save");

  // After a reset the account has nothing again, as after a first start cut short before its first upload.
  backend->ClearPlayerData();
  Settle();
  EXPECT_TRUE(LogInAgain().Success);

  // A win that never reached the save; the save that the title holds was never seen here.
  Win("meadow_m01");
  StoreOnTitle("SaveData", R"({"soundsEnabled":"true"})");
  ExpectRefusedUntilSound("LevelRatings show that the account has played");
}

} // namespace
} // namespace Ferrowin
