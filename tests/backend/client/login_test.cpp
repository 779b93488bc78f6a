#include "backend/client/either_transport.h"
#include "backend/economy/inventory.h"
#include "core/save/save_system.h"
#include "core/save/use_from_save.h"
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

  /// From now on, until `MendLogins`, the proxy spoils every login reply with `fault`; the local title's are
  /// spoilt by `edit`, as are the proxy's where `fault` is `Renumbered`.
  void SpoilLogins(HostedTitle::Fault fault, const std::function<void(Title::Json&)>& edit) {
    SpoilEvery(kLogin, edit, fault);
  }
  void MendLogins() { Mend(kLogin); }
  /// A login of the same run: start-up tries again on the client that it has.
  PlayFabResponse<LoginResult> LogInOn(PlayFabBackend& client) {
    return Await<PlayFabResponse<LoginResult>>([&](auto done) { client.Authenticate(done); });
  }
  PlayFabBackend& NextRun() {
    return *clients.emplace_back(
        std::make_shared<PlayFabBackend>(PlayFabEnvironment{.TitleId = "TEST"}, Bus(), transport));
  }
  static int64_t Wallet() { return UseFromSave<Inventory>().record->money; }

  std::vector<std::shared_ptr<PlayFabBackend>> clients;
};

/// The login reply's save becomes `save`.
std::function<void(Title::Json&)> SaveOf(const std::string& save) {
  return [save](Title::Json& reply) { HostedTitle::ReplaceSave(reply, save); };
}
/// The login reply's save becomes one whose "Inventory" is `inventory`.
std::function<void(Title::Json&)> InventoryOf(const std::string& inventory) {
  return SaveOf(Json::Serialize(TextMap{{"Inventory", inventory}}));
}
/// The login reply's read-only record `key` becomes `text`.
std::function<void(Title::Json&)> RecordOf(const std::string& key, const std::string& text) {
  return [key, text](Title::Json& reply) {
    reply["data"]["InfoResultPayload"]["UserReadOnlyData"][key]["Value"] = text;
  };
}
/// The login reply as one of the proxy's string faults makes it.
std::function<void(Title::Json&)> AsIn(std::string (*fault)(const std::string&)) {
  return [fault](Title::Json& reply) { reply = Title::Json::parse(fault(reply.dump())); };
}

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
  StoreOnTitle("SaveData", Json::Serialize(TextMap{{"Inventory", "{}"}, {"soundsEnabled", "true"}}));
  ExpectRefusedUntilSound("LevelRatings show that the account has played");
}

// A refusal guards against a reply spoilt on its way; one that every try brings is what the title holds.
TEST_P(Login, ARefusalThatEveryTryOfAStartBringsIsTakenAtTheFifthAsTheTitleSays) {
  ExpectError("");
  LogIn();
  ASSERT_TRUE(Win("meadow_m01").Success); // stars, the title's sum of payments, and the wallet in the save
  RequireService<ISaveSystem>().SaveData({}, true);
  Settle();
  const int64_t paid = Wallet();
  const std::string stored = StoredOnTitle("SaveData");
  ASSERT_THAT(stored, testing::HasSubstr("Inventory"));
  const auto balance = [](int64_t coins) {
    return [coins](Title::Json& reply) {
      reply["data"]["InfoResultPayload"]["UserVirtualCurrency"]["SC"] = coins;
    };
  };
  struct Case {
    const char* name;
    HostedTitle::Fault fault; // the proxy's; the local title's replies are spoilt by `edit`
    std::function<void(Title::Json&)> edit;
    std::string taken; // as the log says
  };
  const Case cases[] = {
      {"the title lost the save", EmptyUserData, AsIn(HostedTitle::WithoutUserData),
       "a new save, from what the title holds"},
      {"the title lost the account", NewlyCreated, AsIn(HostedTitle::AsNewlyCreated),
       "a new save, from what the title holds"},
      {"a save of {}", EmptySave, SaveOf("{}"), "a new save, from what the title holds"},
      {"a save of null", Renumbered, SaveOf("null"), "a new save, from what the title holds"},
      {"a save of []", Renumbered, SaveOf("[]"), "a new save, from what the title holds"},
      {"a save without its Inventory", Renumbered, SaveOf(R"({"soundsEnabled":"true"})"),
       "the save, with a new Inventory"},
      {"a wallet of 1.5", Renumbered, InventoryOf(R"({"money":1.5})"), "the save, with a new Inventory"},
      {"a wallet below 0", Renumbered, InventoryOf(R"({"money":-5000})"), "the saved money of -5000 as 0"},
      {"a wallet of 2^63 - 1", Renumbered, InventoryOf(R"({"money":9223372036854775807})"),
       "the saved money of 9223372036854775807 as 2147483647"},
      {"payments taken of 2^31", Renumbered, InventoryOf(R"({"money":5,"titlePayments":2147483648})"),
       "the saved titlePayments of 2147483648 as 2147483647"},
      {"a balance of 2^31", Renumbered, balance(2147483648), "the balance SC of 2147483648 as 2147483647"},
      {"a balance below 0", Renumbered, balance(-1), "the balance SC of -1 as 0"},
      {"a rating of 7", Renumbered, RecordOf("LevelRatings", R"({"meadow_m01":7})"),
       "the rating of meadow_m01 of 7 as 3"},
      {"ratings that do not read", Renumbered, RecordOf("LevelRatings", "[3]"),
       "the record LevelRatings, which does not read, as none"},
      {"tokens beyond an int", Renumbered, RecordOf("UpgradeTokens", R"({"bazooka":2147483648})"),
       "the tokens bazooka of 2147483648 as 2147483647"},
      {"a sum of payments as a fraction", FractionalSum, HostedTitle::WriteSumAsFraction,
       fmt::format("the credits wallet of {}.0 as {}", paid, paid)},
      {"a sum of payments as text", Renumbered,
       RecordOf("Credits", fmt::format(R"({{"wallet":"{}"}})", paid)),
       fmt::format(R"(the credits wallet of "{}" as {})", paid, paid)},
      {"a sum of payments that says none", Renumbered, RecordOf("Credits", R"({"wallet":"much"})"),
       R"(the credits wallet of "much" as none; the record Credits as none)"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const int64_t wallet = Wallet();
    const int uploads = transport->Count("UpdateUserData");
    PlayFabBackend& client = NextRun();
    SpoilLogins(row.fault, row.edit);
    const auto refused = LogInOn(client);
    ASSERT_FALSE(refused.Success);
    const std::string cause = refused.Error->ErrorMessage;
    // A sound reply between ends the refusals in a row.
    for (int tries = 1; tries < PlayFabBackend::kRefusalsBeforeTaken - 1; ++tries)
      EXPECT_FALSE(LogInOn(client).Success);
    MendLogins();
    const auto sound = LogInOn(client);
    ASSERT_TRUE(sound.Success);
    EXPECT_EQ(sound.Data->InfoResultPayload.UserData.at("SaveData").Value, stored);
    SpoilLogins(row.fault, row.edit);
    for (int tries = 1; tries < PlayFabBackend::kRefusalsBeforeTaken; ++tries) {
      const auto again = LogInOn(client);
      EXPECT_FALSE(again.Success);
      EXPECT_EQ(again.Error.value_or(PlayFabError()).ErrorMessage, cause);
    }
    EXPECT_EQ(transport->Count("UpdateUserData"), uploads) << "nothing goes up while the login is refused";
    const std::string said = cause + ". It is the title's word, and is taken: " + row.taken;
    const int taken = Logged("It is the title's word, and is taken"), saidBefore = Logged(said);
    EXPECT_TRUE(LogInOn(client).Success);
    MendLogins();
    EXPECT_EQ(Logged("It is the title's word, and is taken") - taken, 1);
    EXPECT_EQ(Logged(said) - saidBefore, 1) << said;
    EXPECT_EQ(Wallet(), wallet) << "no payment goes in twice";
    EXPECT_EQ(StoredOnTitle("SaveData"), stored);
  }
}

// A sum that does not read is no sum of 0: taken as one, the next sound login would pay everything again.
TEST_P(Login, ASumOfPaymentsThatDoesNotReadIsRefusedAndPaysNothingTwice) {
  ExpectError("");
  LogIn();
  ASSERT_TRUE(Win("meadow_m01").Success);
  Settle();
  const int64_t paid = Wallet();
  ASSERT_GT(paid, 0);
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    SpoilLogins(FractionalSum, HostedTitle::WriteSumAsFraction);
    EXPECT_FALSE(LogInOn(NextRun()).Success);
    MendLogins();
    EXPECT_TRUE(LogInOn(NextRun()).Success);
    EXPECT_EQ(Wallet(), paid);
  }
  // A read that brings such a sum is a failed one.
  if (hosted) {
    hosted->Spoil("GetUserReadOnlyData", FractionalSum);
  } else {
    transport->reworded["GetUserReadOnlyData"] = [](const std::string& body) {
      Title::Json reply = Title::Json::parse(body);
      HostedTitle::WriteSumAsFraction(reply);
      return reply.dump();
    };
  }
  EXPECT_FALSE(Await<PlayFabResponse<GetUserDataResult>>([&](auto done) {
                 backend->GetUserReadOnlyData(done);
               }).Success);
  transport->reworded.clear();
  EXPECT_TRUE(LogInOn(NextRun()).Success);
  EXPECT_EQ(Wallet(), paid);
}

} // namespace
} // namespace Ferrowin
