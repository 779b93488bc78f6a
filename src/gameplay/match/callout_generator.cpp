/*
 * Credits each enemy's death to the newest shot and, when that shot's count makes a feat, shows a
 * text and sets the stage's kill money. A loaded mission clears the counts and records its number
 * of enemies, each shot start appends a zero, and deaths raise the last entry. The hero's death
 * ends the counting until the next reset.
 */
#include "gameplay/match/callout_generator.h"

#include "backend/data/tuning_configs.h"
#include "core/device/localization_manager.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "gameplay/levels/fw_game.h"

namespace Ferrowin {
namespace {

constexpr int kDoubleKillMoney = 75;
constexpr int kAnnihilationMoney = 150;

} // namespace

CalloutGenerator::CalloutGenerator(IEventManager& eventManager, std::shared_ptr<CalloutsConfig> config)
    : config(std::move(config)) {
  eventManager.Connect(FerrowinEvents::ON_ENEMY_DIED, this, HANDLER(CalloutGenerator::OnEnemyDied));
  eventManager.Connect(FerrowinEvents::ON_HERO_DIED, this, HANDLER(CalloutGenerator::OnHeroDied));
  eventManager.Connect(FerrowinEvents::ON_SHOT_START, this, HANDLER(CalloutGenerator::OnShotStart));
  eventManager.Connect(this, HANDLER(CalloutGenerator::OnLevelLoaded));
}

void CalloutGenerator::Reset() {
  if (CalloutUI) CalloutUI->Reset();
  enemiesKilledPerShot.clear();
  heroDead = false;
  enemiesInLevel = 0;
}

void CalloutGenerator::OnLevelLoaded(const Ferrowin::OnLevelLoaded& loaded) {
  Reset();
  enemiesInLevel = loaded.game->EnemyCount();
}

void CalloutGenerator::OnHeroDied() {
  heroDead = true;
  if (CalloutUI) CalloutUI->Reset();
}

void CalloutGenerator::OnEnemyDied() {
  // Deaths before the first shot belong to no shot and aren't counted.
  if (enemiesKilledPerShot.empty() || heroDead) return;
  const int kills = ++enemiesKilledPerShot.back();
  if (IsDoubleKill(kills)) {
    Announce(config->doubleKillTextId, kDoubleKillMoney, true);
  } else if (IsAnnihilation(kills)) {
    Announce(config->annihilationShotTextId, kAnnihilationMoney, false);
  }
}

void CalloutGenerator::Announce(const std::string& textId, int killMoney, bool waitForMore) const {
  if (CalloutUI) CalloutUI->ShowText(Localize(textId), config->showTextForSeconds, waitForMore);
  // Set rather than added: with three enemies, a shot's second kill makes this 75 and its third
  // replaces that with 150.
  FWGame::current()->killMoney = killMoney;
}

} // namespace Ferrowin
