/*
 * Declares the rows of the debug console and carries out what they do. A row is either an action
 * bound to a method, or a field with a getter, a step and perhaps a setter. The values live in the
 * saved inventory, the persistent state, the time config or this object, and the getters read them
 * anew at each call. Services are looked up when a row is used, not when it is declared, so the
 * rows can be built before those services exist.
 */
#include "services/debug/debug_options.h"

#include <algorithm>
#include <climits>

#include "backend/client/play_fab_backend.h"
#include "backend/data/build_number_container.h"
#include "backend/data/tuning_configs.h"
#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/events/game_events.h"
#include "core/save/persistent_state.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run.h"

namespace Ferrowin {
namespace {

template <class T>
using Field = DebugOption::Field<T>;

IEventManager* FindBus() { return FindService<IEventManager>("[DebugOptions] Event manager not found"); }

// Both functions look the config up at each call and reach the field through the member pointer,
// so a row never holds on to a config. Without one, the row reads 0 and an edit is dropped. The
// last value is the step, a tenth of a second.
Field<float> Timer(float TimeConfig::*seconds) {
  const auto config = [] { return FindService<TimeConfig>("[DebugOptions] Time config not found"); };
  return {[=] {
            const TimeConfig* times = config();
            return times ? times->*seconds : 0;
          },
          [=](float value) {
            if (TimeConfig* times = config()) times->*seconds = value;
          },
          0.1f};
}

// The getter captures a reference, not a copy, so it shows later changes and the value must
// outlive the row. Pass a member, never a temporary. Leaving out the setter is what makes the row
// read-only.
template <class T>
Field<T> ReadOnly(const T& value) {
  return {[&value] { return value; }};
}

} // namespace

DebugOptions& DebugOptions::Current() { return RunState<DebugOptions>(); }

// The rows capture this object, which must therefore outlive the returned list. Keep rows of one
// category next to each other, because the console starts a new header wherever the category
// differs from that of the row before.
std::vector<DebugOption> DebugOptions::Declare() {
  const auto action = [this](void (DebugOptions::*method)()) -> DebugOption::Action {
    return std::bind_front(method, this);
  };
  return {
      {"Backend", "ClearData", action(&DebugOptions::ClearData)},
      {"Analytics", "Error Event", action(&DebugOptions::TriggerErrorEvent)},
      {"Analytics", "Warning Event", action(&DebugOptions::TriggerWarningEvent)},
      {"Analytics", "Test Exception", action(&DebugOptions::TriggerExceptionEvent)},
      {"Money", "Money",
       Field<int>{[this] { return Money(); }, [this](int value) { SetMoney(value); }, 1000}},
      {"Money", "UpgradeTokens",
       Field<int>{[] { return PersistentState::Tokens; }, [](int value) { PersistentState::Tokens = value; },
                  50}},
      {"Level", "Load all episodes", action(&DebugOptions::LoadAllEpisodes)},
      {"Level", "Level",
       Field<int>{PersistentState::Level, [](int value) { PersistentState::Level.Set(value); }, 1}},
      {"Level", "Load Level", action(&DebugOptions::LoadLevel)},
      {"Level", "Unlock all levels",
       Field<bool>{PersistentState::UnlockLevels, PersistentState::SetUnlockLevels}},
      {"Timers", "Win screen delay", Timer(&TimeConfig::postWinWaitTime)},
      {"Timers", "Aiming activation threshold ", Timer(&TimeConfig::aimTapDelay)},
      {"Build", "Number", Field<std::string>{[this] { return Build(); }}},
      {"User Info", "UserId", ReadOnly(UserId)},
      {"User Info", "UserIdType", Field<std::string>{[this] { return NameOf(UserIdType); }}},
      {"Analytics Info", "EngineAnalyticsEnabled", ReadOnly(EngineAnalyticsEnabled)},
      {"Analytics Info", "FacebookAnalyticsEnabled", ReadOnly(FacebookAnalyticsEnabled)},
      {"Analytics Info", "GameAnalyticsEnabled", ReadOnly(GameAnalyticsEnabled)},
      {"Analytics Info", "AppsFlyerEnabled", ReadOnly(AppsFlyerEnabled)},
      {"Framework Utilities", "RemoveAllSavedData", action(&DebugOptions::RemoveAllSavedData)},
  };
}

void DebugOptions::ClearData() {
  if (auto* backend = FindService<PlayFabBackend>("Could not find backend service!"))
    backend->ClearPlayerData();
}

void DebugOptions::TriggerErrorEvent() { Log::Error("This is an error event."); }

void DebugOptions::TriggerWarningEvent() { Log::Warn("This is a warning event."); }

// The console runs its actions under a guard that logs what they throw. Any other caller has to be
// ready for the exception itself.
void DebugOptions::TriggerExceptionEvent() { throw std::runtime_error("This is a test exception"); }

int DebugOptions::Money() const {
  const auto [inventory, save] = UseFromSave<Inventory>();
  // The balance is compared in 64 bits and capped before it is narrowed: 3,000,000,000 shows as
  // 2,147,483,647 instead of wrapping. Without a saved inventory the amount is 0.
  return inventory ? int(std::min<int64_t>(inventory->money, INT_MAX)) : 0;
}

void DebugOptions::SetMoney(int value) {
  auto [inventory, save] = UseFromSave<Inventory>();
  if (!inventory) return;
  // Carries the old and the new amount, so it has to be sent before the balance is overwritten. If
  // there is no event manager, the new amount is still saved.
  if (IEventManager* bus = FindBus()) bus->Send(OnMoneyUpdate{inventory->money, value});
  inventory->money = value;
  save(*inventory);
}

// Only sends the event; the loading is up to whoever listens. Without an event manager nothing is
// sent.
void DebugOptions::LoadAllEpisodes() {
  if (IEventManager* bus = FindBus()) bus->Send(OnLoadAllEpisodes{});
}

void DebugOptions::LoadLevel() {
  if (IEventManager* bus = FindBus()) bus->Send(OnNextLevelRequest{true});
}

std::string DebugOptions::Build() const {
  return Resources::Require<BuildNumberContainer>(BuildNumberContainer::kResource)->buildNumber;
}

void DebugOptions::RemoveAllSavedData() {
  ISaveSystem* saveSystem = TryGetService<ISaveSystem>();
  if (!saveSystem) return Log::Warn("Save system not found");
  saveSystem->RemoveAllData();
}

} // namespace Ferrowin
