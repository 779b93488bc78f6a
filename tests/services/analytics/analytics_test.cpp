/*
 * Sends events over the bus and compares the files that the analytics services write, reduced to
 * short lines by AnalyticsLines. Start defines a configuration from the test's fields and builds
 * the manager from it, so it has to run before events are sent. The test of the file cap does
 * without it and calls GameAnalytics directly.
 */
#include <filesystem>

#include "backend/client/backend_events.h"
#include "backend/client/item_kinds.h"
#include "core/device/session_tracker.h"
#include "core/events/framework_events.h"
#include "engine/assets/resources.h"
#include "services/analytics/analytics_clients.h"
#include "services/analytics/analytics_files.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/custom_game_analytics.h"
#include "services/analytics/fw_analytics_handler.h"
#include "services/services_fixture.h"

namespace Ferrowin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Analytics : public ServicesTest<> {
 protected:
  void Start(const std::string& fields) {
    Define("Config", "{type: AnalyticsConfig, " + fields + "}");
    manager.emplace(Bus(), session, *Resources::Require<AnalyticsConfig>("Config"));
    manager->InitializeProviders("user", CustomUserIdType::DeviceUniqueIdentifier);
  }
  static OnAnalyticsCustomEvent Custom(const char* name, const AnalyticsParameters& parameters = {}) {
    return {name, std::make_shared<AnalyticsParameters>(parameters)};
  }
  std::vector<std::string> Lines(const char* service) const {
    return AnalyticsLines(dataFolder.Path(), service);
  }

  SessionTracker session{*save};
  // Empty until Start, because each test writes its own configuration first.
  std::optional<AnalyticsManager> manager;
};

TEST_F(Analytics, RecordsWaitInABoundedQueueUntilEveryProviderIsReady) {
  Start("_maxPendingEvents: 2, enabledAnalytics: [EngineAnalytics, AppsFlyer, FacebookAnalytics]");
  // Three events meet a queue of two. The newest is the one given up, so first and second turn up
  // later and dropped never does.
  for (const char* name : {"first", "second", "dropped"}) Bus().Send(Custom(name));
  Step();
  // The device line is there, but the queued events still wait after a whole frame.
  EXPECT_THAT(Lines("engine"), ElementsAre("device"));

  // The parameters are written in the order given, b before a, and the null one is left out.
  const auto last = Custom("last", {{"b", 1}, {"none", nullptr}, {"a", true}});
  Bus().Send(last);
  // The event shares its dictionary with the manager, which adds parameters of its own to it. A
  // record is therefore good for one send, and a second one throws.
  EXPECT_THROW(Bus().Send(last), std::invalid_argument);
  Bus().Send(OnAppPause{true});
  Bus().Send(OnAppPause{false});
  const std::string lastLine =
      "event last custom_user_id b=1 a=true game_version session_time session_number=1 install_time";
  EXPECT_THAT(Lines("engine"),
              ElementsAre("device", StartsWith("event first"), StartsWith("event second"), lastLine));
  EXPECT_THAT(Lines("app_events"), ElementsAre("activate", StartsWith("event first"),
                                               StartsWith("event second"), lastLine, "activate"));
  // AnalyticsLines hides the value of install_time, so it is read here from the dictionary that
  // the manager has filled.
  EXPECT_EQ(last.DataAsDictionary->Entries().back().second, Value("15/01/2027"));
}

TEST_F(Analytics, EachKindOfRecordHasItsProgressionOrDesignEvent) {
  Start("enabledAnalytics: [GameAnalytics]");
  CustomGameAnalytics designEvents(Bus());
  // Wraps a copy of the record in a function, so that nothing is sent until the loop reaches its
  // case.
  const auto sending = [](auto record) { return [record] { Bus().Send(record); }; };
  // A null line means that the act must write nothing. Only the first parameter of a custom event
  // counts: flag yields k and ignores other, while void yields nothing because its first value is
  // null, although other is 1. Numbers are padded, the level 7 to 00007 and the stage 7 to 07.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {sending(OnAnalyticsMatchComplete(OnAnalyticsMatchComplete::ProgressionType::Rounds, 7, "quit", 3)),
       "progression Undefined 00007 3"},
      {sending(OnAnalyticsMatchCompleteCurrency("SC", 90, 40)),
       "design match_complete_currency_currency_collected 40.0"},
      {sending(OnAnalyticsAdClick("shop", "click", "top", 1, 2)), "design ad_shop_click_top"},
      {sending(OnAnalyticsAdRewarded("top")), "design ad_reward_received_placement_id_top"},
      {sending(OnAnalyticsAdImpression("seen", 0.5, "USD", "", "", "unit")), "design seen_adunit_name_unit"},
      {sending(Custom("flag", {{"k", true}, {"other", 1}})), "design flag_k_True"},
      {sending(Custom("bare")), "design bare_no parameter added 0.0"},
      {sending(Custom("void", {{"k", nullptr}, {"other", 1}})), nullptr},
      {[] { FWAnalyticsHandler::OnWeaponUnlock("laser"); }, "design weapon_unlock_item_laser"},
      {FWAnalyticsHandler::OnWeaponAllUnlocked, "design weapon_all_unlocked_level 0.0"},
      {sending(OnStageReloaded{12345, 7, 0}), "design StageReloaded:12345_07_00"},
      {sending(OnRewardBoxOpened{false, {}, ItemRarity::Rare, true}),
       "design LootBoxOpen:Rarity:Rare:UseGems:True:Result:False"},
      {sending(OnPurchase{false, ""}), nullptr},
      {sending(OnAppPause{false}), nullptr},
      {sending(OnAppPause{true}), "design ApplicationPause::1m"},
  };
  std::vector<std::string> expected = {"session"};
  for (const auto& [act, line] : cases) {
    act();
    if (line) expected.push_back(line);
  }
  // The whole file is compared, so a line from an act that should stay silent fails the test too.
  EXPECT_EQ(Lines("game_analytics"), expected);
}

TEST_F(Analytics, AFileStopsGrowingAtItsCap) {
  // 400 events of 10,000 characters make about 4 MB, twice the cap of 2 MiB. The number at the end
  // tells them apart.
  for (int i = 0; i < 400; ++i) GameAnalytics::NewDesignEvent(std::string(10'000, 'x') + std::to_string(i));
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder::PathOf("analytics")))
    bytes += file.file_size();
  EXPECT_LE(bytes, 2u << 20);
  // The newest event must still get in when the cap is reached, so room has to come from older
  // ones.
  EXPECT_TRUE(Lines("game_analytics").back().ends_with("x399"));
}

} // namespace
} // namespace Ferrowin
