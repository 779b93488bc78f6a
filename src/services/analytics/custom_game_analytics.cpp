/*
 * Listens on the event bus and turns the game's records into GameAnalytics design events, whose
 * ids are paths separated by colons. The constructor connects the handlers in three groups: items,
 * navigation and play. Most pass Report a small function that builds the id from a record. Shown
 * screens are not sent but kept in a short list, which the events for menu buttons and for pausing
 * or quitting read to tell where the player was.
 */
#include "services/analytics/custom_game_analytics.h"

#include <fmt/format.h>

#include "backend/client/backend_events.h"
#include "backend/data/item_records.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/events/game_events.h"
#include "core/util/string_utils.h"
#include "engine/scene/component.h"
#include "engine/timing/time.h"
#include "services/analytics/analytics_clients.h"

namespace Ferrowin {
namespace {

using StringUtils::BoolText;

/// The records point at components of the interface, whose types this layer does not know. Empty when absent.
template <class T>
std::string ObjectName(const Ref<T>& target) {
  // Goes through the id and a cast at run time, so T may be an incomplete type here. The cast
  // turns null into null, so a missing object and one that is no Component both give the empty
  // name.
  const auto* component = dynamic_cast<const Component*>(target.Id().Resolve());
  return component ? component->Object().name : "";
}

// Padding makes the ids sort as text in numeric order: episode 12, mission 3, stage 1 give
// "0012_03_01".
std::string StageId(int episode, int mission, int stage) {
  return fmt::format("{:04}_{:02}_{:02}", episode, mission, stage);
}

} // namespace

template <class Record, class Describe>
void CustomGameAnalytics::Report(Describe describe) {
  // The handler keeps its own copy of `describe`, because it runs for later records, long after
  // this call has returned.
  _eventManager.Connect<Record>(this, [describe](const Record& record) {
    if (const std::string id = describe(record); !id.empty()) GameAnalytics::NewDesignEvent(id);
  });
}

CustomGameAnalytics::CustomGameAnalytics(IEventManager& eventManager) : _eventManager(eventManager) {
  ReportItems();
  ReportNavigation();
  ReportPlay();
}

void CustomGameAnalytics::ReportItems() {
  Report<OnSelectedCharacterChanged>(
      [](auto& e) { return "CharacterSelect:" + e.CharacterSkin.id + ":Selected"; });
  Report<OnCharacterPreviewChanged>(
      [](auto& e) { return "CharacterSelect:" + e.CharacterSkin.id + ":Previewed"; });
  Report<OnPurchase>([](auto& e) {
    // A purchase without an item id gives an empty id, which Report does not send.
    return e.ItemId.empty() ? "" : "PurchaseItem:" + e.ItemId + ":Result:" + BoolText(e.Success);
  });
  Report<OnRewardBoxOpened>([](auto& e) {
    return fmt::format("LootBoxOpen:Rarity:{}:UseGems:{}:Result:{}", NameOf(e.Rarity), BoolText(e.UseGems),
                       BoolText(e.Result));
  });
  Report<OnWeaponSelected>([](auto& e) { return "WeaponInventory:WeaponId:" + e.WeaponID + ":Selected"; });
  Report<OnPlayerAttributeUpgraded>(
      [](auto& e) { return "PlayerAttributeUpgraded:" + e.AttributeKey + ":Result:" + BoolText(e.Result); });
  Report<OnWeaponAttributeUpgraded>(
      [](auto& e) { return "WeaponAttributeUpgraded:" + e.AttributeKey + ":Result:" + BoolText(e.Result); });
}

void CustomGameAnalytics::ReportNavigation() {
  Report<OnMainMenuButtonSelected>([this](auto& e) {
    // Spelled as a std::string because all returns of a lambda must have the same type, and the
    // other one is the formatted string.
    if (!e.SelectedButton) return std::string();
    return fmt::format("MainMenuButton:CurrentScreen:{}:Button:{}:Selected", CurrentScreenName(),
                       ObjectName(e.SelectedButton));
  });
  // Connected directly and not through Report, since a shown screen is only remembered.
  _eventManager.Connect<OnShowScreen>(this, [this](const OnShowScreen& e) {
    // Dropping the oldest name before adding one keeps the list at three: after A, B, C and D it
    // holds B, C, D.
    if (_screenNames.size() == _maxScreens) _screenNames.pop_front();
    // A record without a screen still takes a place in the list, as "none".
    _screenNames.push_back(e.UIScreen ? ObjectName(e.UIScreen) : "none");
  });
  _eventManager.Connect<OnAppQuit>(this, [this] { OnApplicationStateChanged("ApplicationQuit"); });
  _eventManager.Connect<OnAppPause>(this, [this](const OnAppPause& e) {
    // Only going into the background is reported, not the return.
    if (e.Paused) OnApplicationStateChanged("ApplicationPause");
  });
  Report<OnTutorialMarkedSeen>([](auto& e) { return "Tutorial:" + e.TutorialId; });
}

void CustomGameAnalytics::ReportPlay() {
  Report<OnLevelShotFired>([](auto& e) {
    // Any method other than Front is reported as "Back".
    const bool front = e.AimingMethodUsed == OnLevelShotFired::AimingMethod::Front;
    return std::string("LevelAimMethodUsedForShot:") + (front ? "Front" : "Back");
  });
  Report<OnStageReloaded>([](auto& e) { return "StageReloaded:" + StageId(e.Episode, e.Mission, e.Stage); });
  Report<OnStageWin>([](auto& e) { return StageEvent(e.Episode, e.Mission, e.Stage, "Win"); });
  Report<OnStageLose>([](auto& e) { return StageEvent(e.Episode, e.Mission, e.Stage, "Lose"); });
  Report<OnStageStart>([](auto& e) { return StageEvent(e.Episode, e.Mission, e.Stage, "Start"); });
}

void CustomGameAnalytics::OnButtonClick(const std::string& screenId, const std::string& buttonId) const {
  GameAnalytics::NewDesignEvent("Screen:" + screenId + ":Button:" + buttonId + ":Clicked");
}

std::string CustomGameAnalytics::StageEvent(int episode, int mission, int stage,
                                            const std::string& stageEvent) {
  return "Stage:" + StageId(episode, mission, stage) + ":" + stageEvent;
}

void CustomGameAnalytics::OnApplicationStateChanged(const std::string& trackingName) const {
  const double seconds = Time::RealNow();
  // The bounds are inclusive: 60 seconds still give ":1m" and 120 give ":2m", while later times
  // add nothing. A pause after 90 seconds with the screens Home and Shop is sent as
  // "ApplicationPause:Home:Shop:2m".
  const char* minute = seconds <= 60 ? ":1m" : seconds <= 120 ? ":2m" : "";
  GameAnalytics::NewDesignEvent(fmt::format("{}:{}{}", trackingName, fmt::join(_screenNames, ":"), minute));
}

} // namespace Ferrowin
