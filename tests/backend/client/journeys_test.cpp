/*
 * Plays through what a player does, from login to wins, purchases, boxes, upgrades and a reset,
 * once on the local title and once on the hosted one. A test logs in, makes calls that run frames
 * until they have settled, and often ends in `ExpectMirrored`, which compares the client's caches
 * with what the title itself answers. Several tests first lose or alter replies, to check that the
 * client reads the title's state back and neither pays twice nor takes a bad number. State builds
 * up within a test, so the order of its steps and table rows matters.
 */
#include <fmt/core.h>

#include "backend/client/backend_extensions.h"
#include "backend/client/either_transport.h"
#include "backend/data/powerup_config.h"
#include "backend/data/tutorial_config.h"
#include "backend/economy/inventory.h"
#include "backend/economy/loot_box_handler.h"
#include "backend/economy/rating_handler.h"
#include "backend/economy/reward_controller.h"
#include "backend/economy/upgrade_handler.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/device/platform.h"
#include "engine/timing/time.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace Ferrowin {
namespace {

using testing::ElementsAre;
using OpenReply = CustomResponse<UnlockLootBoxResponse>;

// Each fault helper has two forms, one for the maps of `WatchedTransport` and one for the proxy of
// the hosted title. Both have to have the same effect, or a test would check different things
// under its two parameters.
class Journey : public EitherTransport {
 protected:
  // Runs after each test's body, while the base fixture still holds the transport and the log, so
  // every journey also checks that no ticket was logged. Calls without a ticket are passed over,
  // since there is nothing to look for.
  ~Journey() override {
    for (const TitleCall& call : transport->calls)
      EXPECT_TRUE(call.ticket.empty() || Logged(call.ticket) == 0);
  }

  // Wins the level to earn a box and starts its timer in `slot`. The win must give at least one
  // box, or `at(0)` throws.
  std::string StartBox(const std::string& levelId, int slot) {
    std::string box = Win(levelId).LootBoxes.at(0).ItemInstanceId;
    EXPECT_TRUE(Await<CustomResponse<StartLootBoxUnlockResponse>>([&](auto done) {
                  backend->StartLootBoxUnlock(box, slot, done);
                }).Success);
    return box;
  }
  OpenReply Open(const std::string& box, int slot, bool useGems) {
    return Await<OpenReply>([&](auto done) { backend->UnlockLootBox(box, slot, useGems, done); });
  }
  bool Buy(const std::string& id, const char* currency) {
    return Await<PlayFabResponse<bool>>(
               [&](auto done) { backend->PurchaseItemWithVirtualCurrency(id, currency, done); })
        .Success;
  }
  /// What the client has patched into its caches is what the title holds.
  void ExpectMirrored() {
    // `Raw` goes past the client, so the comparison does not refresh the caches it is checking.
    const auto inventory = Json::Decode<GetUserInventoryResult>(Raw("GetUserInventory"));
    auto records = Json::Decode<GetUserDataResult>(Raw("GetUserReadOnlyData")).Data;
    // Items are compared by instance id and combined custom data, and in order: the same items in
    // another order count as a difference.
    const auto combined = [](const std::vector<ItemInstance>& items) {
      std::string text;
      for (auto& item : items)
        text += item.ItemInstanceId + Json::Serialize(BackendExtensions::GetCombinedCustomData(item));
      return text;
    };
    EXPECT_EQ(backend->VirtualCurrency, inventory.VirtualCurrency);
    EXPECT_EQ(combined(backend->UserInventory), combined(inventory.Inventory));
    EXPECT_EQ(Json::Serialize(*backend->lootBoxSlotData()), records["LootBoxData"].Value);
    EXPECT_EQ(Json::Serialize(backend->GetCharacterAttributes()), records["CharacterAttributes"].Value);
    for (const char* key : {"UpgradeTokens", "LevelRatings"})
      EXPECT_EQ(backend->UserReadOnlyData[key].Value, records[key].Value);
  }

  /// The title acts on the next server function, and its reply is lost on the way back.
  void CutNextReply() {
    // One reply of a server function is lost. The reads that the client makes afterwards have
    // other names and get through.
    if (!hosted) return void(transport->cut.insert("ExecuteCloudScript"));
    hosted->Spoil("ExecuteCloudScript", HostedTitle::Fault::CutAfterSaving);
  }

  /// From now on, while `none`, every reply lacks "Credits", as from a title that keeps no such record.
  void KeepNoCredits(bool none) {
    // Set as a standing fault and not with `Spoil`, because it concerns several calls and must
    // last until it is switched off.
    if (hosted) return void(hosted->fault = none ? HostedTitle::Fault::NoCredits : HostedTitle::Fault::None);
    for (const char* call :
         {"LoginWithAndroidDeviceID", "LoginWithIOSDeviceID", "LoginWithCustomID", "GetUserReadOnlyData"}) {
      if (none)
        transport->reworded[call] = HostedTitle::WithoutCredits;
      else
        transport->reworded.erase(call);
    }
  }
  /// The title's sum of what it has paid into the wallet starts again from nothing, as after a restore.
  void ForgetCredits() {
    // A second connection to the title's own file, so neither title nor client is told of the
    // change. The file is opened without being created, so the title must have made it first.
    SQLite::Database title(DataFolder::PathOf(hosted ? "hosted.db" : "title.db"), SQLite::OPEN_READWRITE);
    title.exec("DELETE FROM counts WHERE kind = 'credit'");
  }
  /// The next reply of `call` as `edit` makes it.
  void Renumber(const std::string& call, std::function<void(Title::Json&)> edit) {
    // The proxy changes one reply and then stops by itself, whereas the local entry would go on
    // changing replies. `spoiltOnce` therefore keeps the name for `EndRenumbering`. It holds a
    // single name, so end one local change before starting the next.
    if (hosted) {
      hosted->renumber = std::move(edit);
      return hosted->Spoil(call, HostedTitle::Fault::Renumbered);
    }
    transport->reworded[call] = [this, call, edit](const std::string& body) {
      Title::Json reply = Title::Json::parse(body);
      edit(reply);
      return reply.dump();
    };
    spoiltOnce = call;
  }
  /// Ends a local `Renumber` once its reply has come.
  void EndRenumbering() {
    // The name is cleared as it is used, so a second call does nothing, and neither does a call on
    // the hosted title, where no name is set.
    if (!spoiltOnce.empty()) transport->reworded.erase(std::exchange(spoiltOnce, ""));
  }
  // The money in the player's save, which the client pays into, as opposed to `Balance("SC")`,
  // which mirrors the title.
  static int64_t Wallet() { return UseFromSave<Inventory>().record->money; }

  std::string spoiltOnce;
  LootBoxHandler boxes{*backend};
  UpgradeHandler upgrades{*backend};
};

// `Connect` compares the parameter with "Hosted", and any other value gives the local title.
INSTANTIATE_TEST_SUITE_P(Transports, Journey, testing::Values("Local", "Hosted"),
                         [](auto& row) { return row.param; });

TEST_P(Journey, RepliesAreReadOffTheMainThread) {
  LogIn();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread::id> readers;
  // A known call and an unknown one, so that error replies are covered as well as good ones. They
  // go straight to the inner title, past the recording transport.
  for (const char* call : {"GetTitleData", "NoSuchCall"}) {
    transport->title->Exchange(
        {call, "{}", transport->calls.back().ticket}, this,
        [&](const std::string&) { readers.push_back(std::this_thread::get_id()); },
        [&] { EXPECT_EQ(std::this_thread::get_id(), main); });
  }
  Settle();
  EXPECT_THAT(readers, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Ne(main))));
}

TEST_P(Journey, APlayerReadsOnlyTheirOwnTags) {
  LogIn();
  const Value::Map login = {{"TitleId", "TEST"}, {"AndroidDeviceId", "another"}, {"CreateAccount", true}};
  // The second account really exists, so the refusal below is about whose tags they are and not
  // about an unknown id. Logging in through `Raw` by name leaves the ticket it keeps unchanged.
  const std::string other = Raw("LoginWithAndroidDeviceID", ToJson(login)).Find("PlayFabId")->AsString();
  const auto tags = [&](const std::string& id) {
    return Await<PlayFabResponse<GetPlayerTagsResult>>([&](auto done) { backend->GetPlayerTags(id, done); });
  };
  EXPECT_TRUE(tags(backend->UserId).Success);
  ExpectError("GetPlayerTags");
  EXPECT_FALSE(tags(other).Success);
}

TEST_P(Journey, ANewAccountHasTheStartingKit) {
  LogIn();
  EXPECT_EQ(dataLoaded, 1);
  EXPECT_EQ(upgrades.GetWeapons().size(), 1u);
  EXPECT_EQ(upgrades.GetWeaponsCatalogue().size(), 10u);
  // Whatever a new player wears must also be owned, or the character would be dressed in items
  // missing from the inventory.
  for (const std::string& part : Inventory().WornSkins()) EXPECT_TRUE(backend->GetItemById(part)) << part;
  EXPECT_THAT(backend->lootBoxSlotData()->Slots, ElementsAre("", "", "", ""));
  EXPECT_TRUE(backend->HasEnoughCurrency(1, "SC") && backend->HasEnoughCurrency(1, "HC"));

  backend->GetServerTime();
  backend->GetTitleNews();
  backend->GetTitleData();
  RunFor(2);
  EXPECT_NEAR(TotalSeconds(backend->ServerTime() - DateTime::UtcNow()), 0, 1.1);
  EXPECT_FALSE(backend->TitleNews.empty());
}

TEST_P(Journey, AReturningAccountHasItsSaveAndNeedsNoSecondFetch) {
  // Stored before the client's login, so the account already has a save and `LogIn` makes no
  // second fetch. Each value in the save is itself JSON text, hence the quotes within quotes.
  StoreOnTitle("SaveData", R"({"name":"\"小明\""})");
  LogIn();
  EXPECT_EQ(dataLoaded, 1);
  EXPECT_EQ(transport->Count("GetUserInventory"), 0);
  EXPECT_EQ(RequireService<ISaveSystem>().GetValue<std::string>("name"), "小明");
}

TEST_P(Journey, WinsAreRatedAndOpenTheCampaign) {
  LogIn();
  Episodes episodes;
  for (const char* id : {"meadow", "canyon"}) {
    episodes.push_back(std::make_shared<EpisodeConfig>());
    episodes.back()->id = id;
    // Ten missions for each episode, `m01` to `m10`. The events below count from 0, so mission 2
    // is `m03`.
    for (int i = 1; i <= 10; ++i) episodes.back()->MissionConfigs.push_back({fmt::format("m{:02}", i)});
  }
  int ammo = 0;
  std::vector<int> results;
  // The handler asks for the outcome through a callback, so `ammo` must be set before the rating
  // event is sent.
  RatingHandler ratings(Bus(), *backend,
                        {[&] { return episodes; },
                         [&] {
                           return RatingHandler::StageOutcome{ammo, 2, 1};
                         }});
  Bus().Connect<OnLevelCompleteDataReceived>(this,
                                             [&](const auto& e) { results.push_back(e.Response.Rating); });
  Bus().Connect<OnLevelCompleteFailed>(this, [&] { results.push_back(-1); });
  // The play request tells the handler which mission is meant, and the rating event then reports
  // it. Without the first, the second would rate whatever was played before.
  const auto finish = [&](int mission, int shotsLeft) {
    ammo = shotsLeft;
    Bus().Send(OnLevelPlayRequest{0, mission});
    Bus().SendEnum(FerrowinEvents::ON_LEVEL_RATE);
    Settle();
  };

  finish(0, 1);
  // With two stars on `m01`, `m03` is still locked, so the win sent for it is refused and heard as
  // -1. Three stars on `m01` open it, although `m02` has not been played.
  EXPECT_TRUE(ratings.IsLevelLocked(0, 2));
  finish(2, 2);
  EXPECT_EQ(Logged("Rating for meadow_m03 saved!"), 0);
  finish(0, 5);
  // A worse result is reported as one star, but the stored rating stays at three.
  finish(0, 0);
  EXPECT_THAT(results, ElementsAre(2, -1, 3, 1));
  EXPECT_EQ(ratings.GetLevelRating("meadow", "m01"), 3);
  EXPECT_FALSE(ratings.IsLevelLocked(0, 2));

  for (int mission = 1; mission < 9; ++mission) finish(mission, 2);
  EXPECT_TRUE(ratings.IsEpisodeLocked(1));
  // One star on the tenth mission is enough to open the next episode. The total is nine missions
  // at 3 stars plus 1, which is 28.
  finish(9, 0);
  EXPECT_FALSE(ratings.IsEpisodeLocked(1));
  EXPECT_EQ(ratings.GetOverallRating(), 28);
  ExpectMirrored();
}

TEST_P(Journey, AReplyLostAfterTheTitleActedIsReadBackBeforeTheCallerHearsOfIt) {
  LogIn();
  ExpectError("");
  const int coins = backend->Balance("SC");
  // Looked up at each call, because the box does not exist until the first row has won it.
  const auto box = [&] { return backend->GetLootBoxes().at(0).ItemInstanceId; };
  struct Case {
    const char* name;
    std::function<bool()> call;
    std::function<void()> expect; // besides the caches that mirror the title
    bool seen = false;            // the caches read back show that the title acted, and the caller hears so
  };
  // The rows build on each other: the win earns the coins and the box, the third row starts that
  // box and the fourth opens it. The win alone is reported as a success, while the other callers
  // hear a failure although the title acted and the caches show it.
  const Case cases[] = {
      {"win", [&] { return Win("meadow_m01").Success; },
       [&] {
         EXPECT_EQ(backend->GetReadOnlyValue<CountMap>("LevelRatings")["meadow_m01"], 3);
         EXPECT_TRUE(backend->HasLootBoxes());
         EXPECT_EQ(UseFromSave<Inventory>().record->money, backend->Balance("SC") - coins)
             << "the armory's nuts";
       },
       true},
      {"buy", [&] { return Buy("brix_farmer_feet", "SC"); },
       [&] { EXPECT_FALSE(backend->CanPurchaseItem("brix_farmer_feet")); }},
      {"start a box",
       [&] {
         using Reply = CustomResponse<StartLootBoxUnlockResponse>;
         return Await<Reply>([&](auto done) { backend->StartLootBoxUnlock(box(), 0, done); }).Success;
       },
       [&] { EXPECT_TRUE(BackendExtensions::ToLootBox(backend->GetLootBoxes().at(0)).IsUnlocking); }},
      {"open it early", [&] { return Open(box(), 0, true).Success; },
       [&] { EXPECT_FALSE(backend->HasLootBoxes()); }},
  };
  for (const Case& lost : cases) {
    SCOPED_TRACE(lost.name);
    CutNextReply();
    // By the time the caller has its answer the caches must already be read back, so they are
    // compared without another request.
    EXPECT_EQ(lost.call(), lost.seen);
    ExpectMirrored();
    lost.expect();
  }
  // The lost win had already stored three stars, so the same result again is no improvement.
  EXPECT_FALSE(Win("meadow_m01").Improved) << "the lost win counted";
}

TEST_P(Journey, AWinRebuiltFromTheReadAfterACutReplyShowsTheStarsOfThatPlay) {
  LogIn();
  ExpectError("");
  struct Case {
    const char* level;
    int bestBullets, bullets, rating;
    bool improved;
  };
  // In the first row the title holds 3 stars from 2 bullets, then a play with 0 bullets earns 1.
  // The read back shows the 3, so the 1 has to come from the play itself. In the second row 1 star
  // rises to 2, which is an improvement; in the third it stays at 2.
  const Case cases[] = {
      {"meadow_m01", 2, 0, 1, false}, // below the best, which the title keeps
      {"meadow_m02", 0, 1, 2, true},  // above it, which the title now holds
      {"meadow_m03", 1, 1, 2, false}, // the same again
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.level);
    // Sets the best rating with its reply intact, so that what follows tests the cut reply alone.
    ASSERT_TRUE(Win(row.level, row.bestBullets).Success);
    CutNextReply();
    const LevelCompleteResponse win = Win(row.level, row.bullets);
    EXPECT_TRUE(win.Success) << "taken, as the read shows";
    EXPECT_EQ(win.Rating, row.rating);
    EXPECT_EQ(win.Improved, row.improved);
  }
}

TEST_P(Journey, EachWinPaysTheWalletOnceWhateverTheTitleKeepsOfItsPayments) {
  LogIn();
  struct Case {
    const char* title;
    std::function<void()> before;
  };
  // The rows run on one account, each from the state the last one left. They take the title's sum
  // away, remove the record altogether, bring it back, and finally clear it with a read while the
  // client is running. None of this may make an old payment count again or a new one go missing.
  const Case cases[] = {
      {"keeps its sum", [] {}},
      {"lost its sum, as from a backup", [&] { ForgetCredits(); }},
      {"keeps no sum", [&] { KeepNoCredits(true); }},
      {"keeps its sum again", [&] { KeepNoCredits(false); }},
      {"lost it while the game ran", [&] { ForgetCredits(), backend->GetUserReadOnlyData(); }},
  };
  // The running total of all that the wins have reported. Comparing the whole wallet with it
  // catches a payment made twice as well as one left out.
  int64_t paid = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.title);
    row.before();
    Settle();
    const LevelCompleteResponse win = Win("meadow_m01");
    ASSERT_TRUE(win.Success);
    ASSERT_GT(win.Money, 0);
    paid += win.Money;
    EXPECT_EQ(Wallet(), paid);
    // A new login loads the save and the title's records again, the point where an amount already
    // paid could be added a second time.
    LogIn(); // the game starts again
    EXPECT_EQ(Wallet(), paid) << "after a start";
    backend->GetUserReadOnlyData();
    Settle();
    EXPECT_EQ(Wallet(), paid) << "after a read";
  }
  // A win whose reply was lost is read back, and paid once, from the title's sum or by the client.
  ExpectError("");
  for (const bool keepsCredits : {true, false}) {
    SCOPED_TRACE(keepsCredits ? "the title keeps its sum" : "the title keeps none");
    KeepNoCredits(!keepsCredits);
    Settle();
    const int coins = backend->Balance("SC");
    CutNextReply();
    const LevelCompleteResponse win = Win("meadow_m01");
    EXPECT_TRUE(win.Success);
    // The amount shown for a rebuilt win must equal the growth of the title's balance, whether or
    // not the title keeps a sum that tells it.
    EXPECT_EQ(win.Money, backend->Balance("SC") - coins);
    paid += win.Money;
    EXPECT_EQ(Wallet(), paid);
    LogIn();
    EXPECT_EQ(Wallet(), paid);
  }
}

TEST_P(Journey, AWinThatIsNotSavedSaysWhyWhenTheTitleSays) {
  LogIn();
  ExpectError("");
  // Writing beyond the file size limit raises this signal, which ends the process by default.
  // Ignored, it leaves the write to fail with an error that the title can report.
  signal(SIGXFSZ, SIG_IGN);
  rlimit files{};
  getrlimit(RLIMIT_FSIZE, &files);
  struct Case {
    const char* name;
    std::function<void()> spoil, mend;
    std::string cause;
  };
  const Case cases[] = {
      // Not a full disk, and not to be called one.
      {"a file that may grow no more",
       [&] {
         // Only the soft limit drops to 0. The hard limit stays as it was, because a process
         // without privileges could not raise it again to restore the old value.
         const rlimit full{0, files.rlim_max};
         setrlimit(RLIMIT_FSIZE, &full);
       },
       [&] { setrlimit(RLIMIT_FSIZE, &files); }, "The file title.db could not be written to."},
      {"no answer",
       [&] {
         // Forged before the title is reached, so no reason is known and none may be made up.
         transport->forged["ExecuteCloudScript"] =
             R"({"code": 503, "status": "ServiceUnavailable", "errorMessage": "down"})";
       },
       [&] { transport->forged.clear(); }, ""},
      {"the file removed",
       [&] { std::filesystem::remove(DataFolder::PathOf(hosted ? "hosted.db" : "title.db")); }, [] {},
       "The file title.db was removed from the data folder."},
  };
  // The row that removes the file has nothing to mend it with, so it has to stay last.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    row.spoil();
    const LevelCompleteResponse win = Win("meadow_m01");
    // The limit holds for the whole process, so it is lifted before the checks, which may need to
    // write themselves.
    row.mend();
    EXPECT_FALSE(win.Success);
    EXPECT_EQ(win.Error, row.cause);
  }
}

TEST_P(Journey, NumbersOutOfTheirRangeMakeABadReplyThatNothingIsTakenFrom) {
  LogIn();
  ExpectError("out of range");
  ExpectError("whole number in range");
  ExpectError("does not read as whole numbers");
  ASSERT_TRUE(Win("meadow_m01").Success);
  const std::string function = "/data/FunctionResult/Data";
  // Sets one value inside the reply by its path, leaving the rest as the title sent it, so the
  // number under test is the only thing wrong.
  const auto set = [](std::string at, Title::Json value) {
    return [at, value](Title::Json& reply) { reply[Title::Json::json_pointer(at)] = value; };
  };
  // The title keeps each record as JSON text within the reply, so the whole text is replaced.
  const auto record = [](std::string key, std::string text) {
    return [key, text](Title::Json& reply) { reply["data"]["Data"][key]["Value"] = text; };
  };
  // What the screens are given of a win, after the read back that follows a failed call.
  const auto win = [&] {
    const LevelCompleteResponse shown = Win("meadow_m02");
    return shown.Money < 0 || shown.Rating > kMaxStars ||
           std::ranges::any_of(shown.RewardMoneyDetail, [](const auto& coins) { return coins.second < 0; });
  };
  const auto read = [&] {
    bool ok = false;
    backend->GetUserReadOnlyData({this, [&](const auto& reply) { ok = reply.Success; }});
    Settle();
    return ok;
  };
  const auto inventory = [&] {
    bool ok = false;
    backend->GetUserInventory({this, [&](const auto& reply) { ok = reply.Success; }});
    Settle();
    return ok;
  };
  struct Case {
    const char* name;
    std::string call;
    std::function<void(Title::Json&)> edit;
    std::function<bool()> shows; // the number out of its range, taken as it came
  };
  // 2147483647 is the largest 32-bit int, so two ratings of it would add up to 4294967294 and
  // overflow an int, while 2147483648 is the first sum that no longer fits. The edits cover both a
  // function's direct reply and the records read later, since the two are read by different calls.
  const Case cases[] = {
      {"coins below 0", "ExecuteCloudScript", set(function + "/Money", -5000), win},
      {"a reward below 0", "ExecuteCloudScript", set(function + "/RewardMoneyDetail/Kills", -1), win},
      {"a rating of 2147483647", "ExecuteCloudScript", set(function + "/Rating", 2147483647), win},
      {"a rating of 10^9", "ExecuteCloudScript", set(function + "/Rating", 1000000000), win},
      {"a balance below 0", "GetUserInventory", set("/data/VirtualCurrency/SC", -5000), inventory},
      {"a balance beyond an int", "GetUserInventory", set("/data/VirtualCurrency/SC", INT64_MAX), inventory},
      {"a stored rating of 2147483647", "GetUserReadOnlyData",
       record("LevelRatings", R"({"meadow_m01": 2147483647, "meadow_m02": 2147483647})"), read},
      {"a sum of payments below 0", "GetUserReadOnlyData", record("Credits", R"({"wallet": -5000})"), read},
      {"tokens below 0", "GetUserReadOnlyData", record("UpgradeTokens", R"({"bazooka": -1})"), read},
      // A number that is not of its type: taken as none, a sum of payments would have them paid again.
      {"a sum of payments as a fraction", "GetUserReadOnlyData", record("Credits", R"({"wallet": 85.0})"),
       read},
      {"a sum of payments beyond an int", "GetUserReadOnlyData",
       record("Credits", R"({"wallet": 2147483648})"), read},
      {"a rating of 1.5", "GetUserReadOnlyData", record("LevelRatings", R"({"meadow_m01": 1.5})"), read},
      {"tokens as text", "GetUserReadOnlyData", record("UpgradeTokens", R"({"bazooka": "100"})"), read},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.name);
    // Lets calls left over from the last row finish, so that they cannot change the caches between
    // the snapshot and the comparison.
    Settle();
    const std::string caches = Caches();
    const int64_t wallet = Wallet();
    // Changes the reply of the named call alone, so the read back after a bad win brings the
    // title's true numbers.
    Renumber(bad.call, bad.edit);
    EXPECT_FALSE(bad.shows());
    EndRenumbering();
    if (bad.call == "ExecuteCloudScript") {
      // The title took the win, so what it holds is read back, as after any failed function.
      ExpectMirrored();
      // The title did take the win, so the wallet may grow by its pay, but the bad amount, such as
      // -5000, must not lower it.
      EXPECT_GE(Wallet(), wallet);
    } else {
      // A bad read leaves everything as it was, including the fields of the reply that were in
      // range.
      EXPECT_EQ(Caches(), caches);
      EXPECT_EQ(Wallet(), wallet);
    }
  }
}

TEST_P(Journey, ASaveWhoseWalletIsOutOfRangeIsRefusedAndKept) {
  ExpectError("out of range");
  // The first amount is the largest 64-bit number, the second is below 0, and in the third the
  // money is fine but the recorded payments are not. Each one makes the save unacceptable as a
  // whole.
  for (const char* inventory : {R"({"money":9223372036854775807})", R"({"money":-5000})",
                                R"({"money":5,"titlePayments":9223372036854775807})"}) {
    SCOPED_TRACE(inventory);
    const std::string save = Json::Serialize(TextMap{{"Inventory", inventory}});
    StoreOnTitle("SaveData", save);
    LogIn();
    // Refusing the save fails the login. Starting with an empty save instead could later overwrite
    // the stored one, which the check below finds unchanged.
    EXPECT_FALSE(backend->IsAuthenticated);
    const Value stored = Raw("GetUserData"); // not through the reader, which refuses it
    EXPECT_EQ(stored.Find("Data")->Find("SaveData")->Find("Value")->AsString(), save);
  }
}

TEST_P(Journey, SkinsAreBoughtOnceAndReloadsAgainAndAgain) {
  LogIn();
  std::vector<std::string> announced;
  Bus().Connect<OnPurchase>(this,
                            [&](const auto& e) { announced.push_back(e.ItemId + (e.Success ? "+" : "-")); });
  ExpectError("Item not found");
  ExpectError("Insufficient funds"); // the refusal's message, as the purchase's error
  // A new account cannot pay the 80 coins. One win later the same purchase succeeds, so the
  // refusal was about the money and not the item.
  EXPECT_FALSE(Buy("brix_farmer_feet", "SC"));
  EXPECT_EQ(Logged("PurchaseItem failed"), 1);
  EXPECT_FALSE(Buy("unicorn", "SC"));
  Win("meadow_m01");
  const int coins = backend->Balance("SC");
  EXPECT_TRUE(Buy("brix_farmer_feet", "SC"));
  EXPECT_EQ(backend->Balance("SC"), coins - 80);
  EXPECT_FALSE(backend->CanPurchaseItem("brix_farmer_feet"));
  // The unknown item is announced as "-" alone, because its event carries no item id.
  EXPECT_THAT(announced, ElementsAre("brix_farmer_feet-", "-", "brix_farmer_feet+"));

  // Fetched anew at each use, because the offer changes with the balance: it asks for gems until
  // they have run out, and then the same reload is sold for coins.
  const auto offer = [] { return RequireService<PowerupConfig>().GetpowerupItemById("reload_ammo_stage"); };
  while (offer().currencyId == "HC") ASSERT_TRUE(Buy(offer().id, "HC"));
  EXPECT_EQ(backend->Balance("HC"), 0);
  // Unlike the skin above, a reload already owned can be bought again.
  EXPECT_TRUE(backend->CanPurchaseItem(offer().id) && Buy(offer().id, "SC"));
  EXPECT_EQ(Await<PlayFabResponse<ConsumeItemResult>>([&](auto done) {
              backend->ConsumeItem(offer().instanceId, done);
            }).Data->RemainingUses,
            10);
  ExpectMirrored();
}

TEST_P(Journey, BoxesOpenFreeInTimeOrEarlyForGems) {
  LogIn();
  EXPECT_EQ(boxes.GetShortestOpeningTime(), LootBoxHandler::kNoBoxUnlocking);
  // A common box takes 180 seconds. Once started it no longer counts as inactive, and opening it
  // free at this point is refused.
  const std::string first = StartBox("meadow_m01", 2);
  EXPECT_NEAR(TotalSeconds(boxes.GetShortestOpeningTime()), 180, 2);
  EXPECT_EQ(boxes.GetInactiveLotBoxesCount(ItemRarity::Common), 0);
  EXPECT_FALSE(Open(first, 2, false).Success);
  ExpectMirrored();

  // One second past the 180, so the first box is ready. The second is started after the skip and
  // still has its full time to run, so the shortest time must come from the first.
  Time::SkipCalendar(181);
  const std::string second = StartBox("meadow_m03", 0);
  EXPECT_EQ(boxes.GetShortestOpeningTime(), LootBoxHandler::kBoxReady);
  int gems = backend->Balance("HC");
  const OpenReply free = Open(first, 2, false);
  ASSERT_TRUE(free.Success);
  EXPECT_FALSE(boxes.GetLootBoxSlot(2));
  EXPECT_EQ(upgrades.GetWeapons().size(), 2u);
  std::vector<std::string> tiles;
  // A tile without a picture is listed as such, so a missing sprite fails the comparison of names.
  for (const auto& tile : boxes.GetLootItems(*free.Data))
    tiles.push_back(tile.sprite ? tile.name : "no picture");
  EXPECT_THAT(tiles, ElementsAre(testing::StartsWith("Bazooka Tokens"), testing::StartsWith("Hero Tokens"),
                                 "Grenade", "Gold", "Gems"));
  UnlockLootBoxResponse unknownCurrency;
  unknownCurrency.VirtualCurrency.emplace("XP", 5);
  const std::vector<LootBoxHandler::LootItem> unknown = boxes.GetLootItems(unknownCurrency);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].name, "") << "a currency the game does not know has neither name nor picture";
  EXPECT_FALSE(unknown[0].sprite);
  EXPECT_EQ(unknown[0].info, "5");
  // The last currency in the reply is the gems. `gems` is raised here, which happens once because
  // the macro evaluates its arguments once, and so becomes the base for the paid opening.
  EXPECT_EQ(backend->Balance("HC"), gems += free.Data->VirtualCurrency.back().second);

  const OpenReply paid = Open(second, 0, true);
  // Opening early costs 1 gem here, and the box gives some back: from 20 gems, paying 1 and
  // finding 5 would leave 24.
  EXPECT_EQ(backend->Balance("HC"), gems - 1 + paid.Data.value().VirtualCurrency.back().second);
  ExpectMirrored();
}

TEST_P(Journey, UpgradesCostTokensAndCoins) {
  LogIn();
  const std::string bazooka = upgrades.GetWeapon("bazooka")->ItemInstanceId;
  const auto upgradeWeapon = [&](auto done) { backend->UpgradeWeapon(bazooka, done); };
  // The starting kit does not cover the first upgrade, so the call must fail before the boxes
  // bring in tokens.
  EXPECT_FALSE(Await<UpgradeResponse>(upgradeWeapon).Success);
  // Both boxes can use slot 0, because opening the first frees it for the second.
  for (const char* level : {"meadow_m01", "meadow_m03"}) Open(StartBox(level, 0), 0, true);

  // Read before the upgrade, since afterwards the same call gives the price of the next rank.
  const UpgradeRank price = upgrades.GetWeaponUpgradeRank(bazooka).value();
  const int coins = backend->Balance("SC"), tokens = upgrades.ReturnCurrentWeaponTokens("bazooka");
  EXPECT_TRUE(Await<UpgradeResponse>(upgradeWeapon).Success);
  EXPECT_EQ(backend->Balance("SC"), coins - price.sc);
  EXPECT_EQ(upgrades.ReturnCurrentWeaponTokens("bazooka"), tokens - price.certs);
  EXPECT_EQ(upgrades.GetWeaponUpgradeRank(bazooka)->targetRank, 1);
  EXPECT_EQ(upgrades.GetWeaponAccuracy("bazooka"), 1);
  // Asking for a rank beyond the table gives its last entry, here the one for rank 9.
  EXPECT_EQ(upgrades.GetRankData(12)->targetRank, 9);

  EXPECT_TRUE(Await<UpgradeResponse>([&](auto done) { backend->UpgradeCharacter(done); }).Success);
  EXPECT_EQ(upgrades.GetCharacterUpgradeRank()->targetRank, 1);
  ExpectMirrored();
}

TEST_P(Journey, TheDailyRewardComesOnceADay) {
  LogIn();
  std::vector<ItemRarity> popups;
  bool inMenu = true;
  // The callback's result says whether the popup was shown. With false, the reward has to be kept
  // and offered again at a later check.
  RewardController rewards(*backend, [&](ItemRarity rarity) {
    if (inMenu) popups.push_back(rarity);
    return inMenu;
  });
  // Moves the calendar by `days`, checks for a reward and gives the total of popups so far, so an
  // unchanged number means that no new one came.
  const auto popupsAfter = [&](double days) {
    Time::SkipCalendar(days * 24 * 3600);
    rewards.CheckDailyReward();
    Settle();
    return popups.size();
  };
  EXPECT_EQ(popupsAfter(0), 0u);
  // Before this tutorial step is marked, no daily reward is given, even on the first day.
  RequireService<TutorialConfig>().MarkTutorialSeen(TutorialConfig::SecondLevelStarted);
  EXPECT_EQ(popupsAfter(0), 1u);
  EXPECT_EQ(popupsAfter(0), 1u);
  EXPECT_EQ(popupsAfter(1), 2u);
  EXPECT_EQ(popupsAfter(-1), 2u) << "turning the clock back earns nothing";
  inMenu = false;
  // The clock has moved 1 - 1 + 2 days and stands at day 2, one past the last rewarded day. The
  // reward comes but cannot be shown, so the count stays at 2 until the menu is open again.
  EXPECT_EQ(popupsAfter(2), 2u);
  inMenu = true;
  EXPECT_EQ(popupsAfter(0), 3u) << "a reward that came during a mission is shown in the menu";
  // Once shown, the kept reward is used up and does not appear a second time.
  EXPECT_EQ(popupsAfter(0), 3u);
  EXPECT_TRUE(backend->HasLootBoxes(popups.back()));
  ExpectMirrored();
}

TEST_P(Journey, AResetClearsTheAccountAndStopsSaving) {
  LogIn();
  const CountMap startingBalances = backend->VirtualCurrency;
  RequireService<ISaveSystem>().SetValue("before", 1);
  StartBox("meadow_m01", 0);
  // Nothing settles between here and the reads below, so the save and the fetches are requested
  // while the reset may still be under way. The stored save must end up empty even though a save
  // is forced afterwards.
  backend->ClearPlayerData();
  RequireService<ISaveSystem>().SetValue("after", 1);
  RequireService<ISaveSystem>().SaveData({}, true);
  backend->GetUserInventory();
  backend->GetUserReadOnlyData();
  Settle();
  EXPECT_EQ(StoredOnTitle("SaveData"), "");
  // The win's coins are gone, but the account is back at its starting balances and not at zero.
  EXPECT_EQ(backend->VirtualCurrency, startingBalances);
  EXPECT_FALSE(backend->HasLootBoxes());
  EXPECT_TRUE(backend->GetReadOnlyValue<CountMap>("LevelRatings").empty());
}

TEST_P(Journey, AnOutdatedBuildIsSentToTheStoreOnce) {
  Value published = Json::Parse(*Resources::Text("title/title_data"));
  published.Find("data")->Set("ForceUpdateData", Json::Parse(R"({"Enabled": true, "MinimumGameVersion": 41,
      "CTA": "Update", "AndroidURL": "https://store.example/ferrowin"})"));
  // Has to be mounted before `LogIn`, because the title is first connected there and takes its
  // data from the mounted resources.
  Bundle::Mount("outdated", {{{EntryKind::Text, "title/title_data"}, ToJson(published)}});
  // Build 40 is one below the required 41. Further down, build 41 passes, so the minimum itself is
  // allowed.
  Define("Data/BuildNumber", "{type: BuildNumberContainer, buildNumber: '40'}");
  std::vector<std::string> seen;
  Platform::AddressOpened().Add(this, [&](const std::string& url) { seen.push_back(url); });
  // Presses the button as soon as the dialog appears. The label is noted first, so it comes before
  // the address it opens.
  Platform::DialogShown().Add(this, [&](const Platform::Dialog& dialog) {
    seen.push_back(dialog.positiveLabel);
    dialog.onPositive();
  });
  LogIn();
  // A further call on an outdated build must not bring up the dialog again: two entries in `seen`
  // mean one dialog and one visit to the store.
  backend->GetCatalog();
  Settle();
  EXPECT_EQ(dataLoaded, 0);
  EXPECT_THAT(seen, ElementsAre("Update", "https://store.example/ferrowin"));

  Define("Data/BuildNumber", "{type: BuildNumberContainer, buildNumber: '41'}");
  EXPECT_TRUE(backend->CheckClientVersion());
}

} // namespace
} // namespace Ferrowin
