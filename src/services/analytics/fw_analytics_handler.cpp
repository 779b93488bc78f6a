/*
 * Reports weapon unlocks and finished matches as custom events on the bus, each with the level,
 * and writes parameters to the log. The bus is looked up at each call, and Send tells whether
 * there was one; OnMatchComplete sends its extra design event only in that case.
 */
#include "services/analytics/fw_analytics_handler.h"

#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/event_strings.h"
#include "engine/base/log.h"
#include "engine/timing/time.h"
#include "gameplay/levels/fw_game.h"
#include "services/analytics/analytics_clients.h"

namespace Ferrowin::FWAnalyticsHandler {
namespace {

using EventStrings::ATTR_ITEM;
using EventStrings::ATTR_LEVEL;

// The parameters are copied into a shared object, so the event does not depend on the caller's
// temporaries. True means that the bus was given the event, not that a service received it.
bool Send(const char* name, const AnalyticsParameters& parameters) {
  IEventManager* bus = TryGetService<IEventManager>();
  if (bus) bus->Send(OnAnalyticsCustomEvent(name, std::make_shared<AnalyticsParameters>(parameters)));
  return bus != nullptr;
}

} // namespace

int GetLevel() { return FWGame::lastLevel(); }

void OnWeaponUnlock(const std::string& item) {
  Send("weapon_unlock", {{ATTR_ITEM, item}, {ATTR_LEVEL, GetLevel()}});
}

void OnWeaponAllUnlocked() { Send("weapon_all_unlocked", {{ATTR_LEVEL, Value(GetLevel())}}); }

void OnMatchComplete() {
  const std::string weapon = Inventory::Saved().currentWeapon;
  const int level = GetLevel();
  // Without a current game the shots are reported as 0.
  const int shots = FWGame::current() ? FWGame::current()->missionAmmoUsed : 0;
  if (Send("level_win_weapon", {{"weapon", weapon}, {ATTR_LEVEL, level}, {"ammo", shots}})) {
    // Weapon "bow" at level 12 gives "weapon_used:bow:level_0012".
    GameAnalytics::NewDesignEvent(fmt::format("weapon_used:{}:level_{:04}", weapon, level));
  }
}

void LogData(const std::string& evt, const AnalyticsParameters& data) {
  // Read once, so that the lines of one block share a prefix and can be told from others in
  // between.
  const int64_t frame = Time::FrameCount();
  Log::Info("{}-{}: {{", frame, evt);
  for (const auto& [key, value] : data.Entries()) {
    // Strings are written bare; as JSON they would be in quotes.
    Log::Info("{}-{} : {}", frame, key, value.IsString() ? value.AsString() : ToJson(value));
  }
  Log::Info("{}-}}", frame);
}

} // namespace Ferrowin::FWAnalyticsHandler
