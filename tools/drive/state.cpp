/*
 * Answers a script's questions about the running game by key. A table pairs each key with a
 * function that reads the live value when asked: the whole-state call runs the readers in table
 * order, the single-key call runs one, and the comparison goes through the latter to match the
 * value against a script's text. Values are read anew on each call, so two calls can differ as the
 * game moves on. The one thing remembered here is the log's error count at the start of a run.
 */
#include "drive/state.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/client/play_fab_backend.h"
#include "backend/economy/inventory.h"
#include "backend/economy/rating_handler.h"
#include "core/save/json_codec.h"
#include "core/services/service_locator.h"
#include "drive/framing.h"
#include "drive/play.h"
#include "drive/targets.h"
#include "engine/base/run.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/views/ui_popup.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/player/shooter.h"
#include "ui/framework/ui_controller.h"

namespace Drive {
namespace {

using namespace Ferrowin;

struct Key {
  std::string_view name;
  Value (*read)();
};

// While this is 0, `errors` gives the log's whole count.
struct ErrorsBefore {
  int count = 0;
};

// Outside a mission, and before start-up has the account, the keys that need them read as -1, 0, false or
// "none".
const FWGame* Stage() { return FWGame::current().Get(); }
// Dereferences the instance unchecked, so the readers that use it test `Stage()` first.
const LevelManager& Levels() { return *LevelManager::instance(); }
// The money in the saved inventory, a different source from the backend balance behind `coins`. It
// is 0 while there is no save service.
int64_t Wallet() {
  const ISaveSystem* store = TryGetService<ISaveSystem>();
  return store ? store->GetValue<Inventory>("Inventory", Inventory()).money : 0;
}
// The level manager's presence stands for start-up having got far enough; only then is the backend
// required. `stars` rests on the same test.
int Balance(const char* currency) {
  return LevelManager::instance() ? RequireService<PlayFabBackend>().Balance(currency) : 0;
}

// Gives "none" both when there is no controller and when the active screen has no id.
Value TopRoute() {
  const UIController* router = UIController::instance().Get();
  return router ? router->GetIdByScreen(router->GetActiveScreen()).value_or("none") : "none";
}

// A new row is enough to add a key, as lookups and the full state both go by this table. Names
// must differ, since a lookup takes the first match. The readers are plain function pointers, so
// they can capture nothing and must return exactly `Value`.
constexpr Key kKeys[] = {
    {"scene", []() -> Value { return Scenes::ActiveName(); }},
    {"episode", []() -> Value { return Stage() ? Levels().GetEpisodeIndex(Levels().CurrentEpisode) : -1; }},
    {"mission", []() -> Value { return Stage() ? Levels().CurrentMission : -1; }},
    {"stage", []() -> Value { return Stage() ? Levels().GetCurrentStageIndex() : -1; }},
    {"running", []() -> Value { return Stage() && Stage()->Running; }},
    {"ammo", []() -> Value { return Stage() ? Stage()->ammo : 0; }},
    {"enemies", []() -> Value { return Stage() ? Stage()->EnemiesAlive() : 0; }},
    {"hero", []() -> Value { return !Stage()                 ? "none"
                                    : Stage()->hero->Alive() ? "alive"
                                                             : "dead"; }},
    {"shells", []() -> Value { return Stage() ? Stage()->activeAmmo.size() : 0; }},
    {"weapon", []() -> Value { return CarriedWeapon() ? CarriedWeapon()->WeaponID() : "none"; }},
    {"coins", []() -> Value { return Balance(PlayFabBackend::CURRENCY_SOFT); }},
    {"gems", []() -> Value { return Balance(PlayFabBackend::CURRENCY_HARD); }},
    {"wallet", []() -> Value { return Wallet(); }},
    {"stars",
     []() -> Value {
       return LevelManager::instance() ? RequireService<RatingHandler>().GetOverallRating() : 0;
     }},
    {"timeScale", []() -> Value { return Time::Scale(); }},
    {"screen", TopRoute},
    {"popup", []() -> Value { return UIPopup::Top() ? UIPopup::Top()->Object().name : "none"; }},
    {"buttons", [] { return Json::Encode(ButtonsInReach()); }},
    {"objects", []() -> Value { return Scenes::ObjectCount(); }},
    {"errors", []() -> Value { return Log::ErrorCount() - RunState<ErrorsBefore>().count; }},
    {"hash", []() -> Value { return fmt::format("{:016x}", Physics::PoseHash()); }},
    {"offscreen", []() -> Value { return Offscreen(); }},
    {"covered", []() -> Value { return Covered(); }},
    {"heroHeight", []() -> Value { return HeroHeight(); }},
};

// Text compares exactly, so a `hash` is never taken for a number. A list matches when one of its
// items does, and an empty list matches nothing.
bool Says(const Value& value, const std::string& expected) {
  if (value.IsString()) return value.AsString() == expected;
  if (value.IsList())
    return std::ranges::any_of(value.AsList(), [&](const Value& item) { return Says(item, expected); });
  // Text that isn't JSON, such as none, stays a string and so differs from a number. A time scale
  // of 0.5 matches both "0.5" and "0.50", as the difference is under 0.0001.
  const Value wanted = ParseJson(expected).value_or(expected);
  return value.IsNumber() && wanted.IsNumber() ? std::abs(value.AsNumber() - wanted.AsNumber()) < 1e-4
                                               : value == wanted;
}

} // namespace

// With 7 errors logged here and 9 later, `errors` reads 2.
void CountErrorsFromHere() { RunState<ErrorsBefore>().count = Log::ErrorCount(); }

Value State() {
  Value state;
  for (const Key& key : kKeys) state.Set(key.name, key.read());
  return state;
}

// An unknown key gives an empty value; without the check, `read` would be called on the end of the
// table.
Value State(std::string_view key) {
  return IsStateKey(key) ? std::ranges::find(kKeys, key, &Key::name)->read() : Value();
}

bool IsStateKey(std::string_view key) { return std::ranges::count(kKeys, key, &Key::name) > 0; }

bool StateSays(std::string_view key, const std::string& expected) { return Says(State(key), expected); }

} // namespace Drive
