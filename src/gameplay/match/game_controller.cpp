/*
 * Listens to the match signals and decides how a stage ends, by way of three delayed sequences for
 * a win, the hero's death and spent ammo. Their timers and the flags `left`, `levelWon` and
 * `isHeroDead` settle which outcome holds when signals overlap: a death cancels a win that is
 * still playing out, but not one already confirmed. Each loaded stage clears those flags, and
 * leaving a mission stops the timers. Aiming starts once both a start request and an active
 * shooter are there, in either order.
 */
#include "gameplay/match/game_controller.h"

#include "backend/data/tuning_configs.h"
#include "backend/data/tutorial_config.h"
#include "backend/economy/inventory.h"
#include "core/device/native_plugin.h"
#include "core/events/analytics_events.h"
#include "core/events/event_manager.h"
#include "core/events/game_events.h"
#include "core/save/persistent_state.h"
#include "core/save/use_from_save.h"
#include "core/timing/time_manager.h"
#include "engine/scene/registry.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/player/shooter.h"
#include "gameplay/terrain/slicer_terrain_events.h"

namespace Ferrowin {
namespace {

using enum FerrowinEvents;

// Numbers as `LevelManager::LevelNumber` makes them: episode 0 with missions 0 and 1.
constexpr int kFirstLevel = 0;
constexpr int kSecondLevel = 1;
constexpr int kHeldFrames = 3;
// Without this lead, an `activeAmmo` that is still empty when the last round is spent would end
// the wait at once.
constexpr float kLastShotLeadSeconds = 1;
// A shell can come to rest where nothing ends it, on a trampoline say.
constexpr float kLongestShellWait = 20;

void MarkSeen(const char* tutorial) { RequireService<TutorialConfig>().MarkTutorialSeen(tutorial); }

} // namespace

REGISTER_TYPE(GameController, SetWeapon);

void GameController::Init() {
  Object().KeepAcrossLoads();
  IEventManager& bus = *EventMgr;
  bus.Connect(ON_START_REQUESTED, this, HANDLER(GameController::OnStartRequest));
  bus.Connect(ON_HERO_DIED, this, HANDLER(GameController::OnHeroDeath));
  bus.Connect(ON_ALL_ENEMIES_DIED, this, HANDLER(GameController::OnAllEnemiesDied));
  bus.Connect(ON_RUN_OUT_OF_AMMO, this, HANDLER(GameController::OnRunOutOfAmmo));
  bus.Connect(ON_ENEMY_DIED, this, HANDLER(GameController::OnEnemyDied));
  bus.Connect(ON_LEVEL_RELOAD_REQUEST, this, HANDLER(GameController::OnLevelReloadRequest));
  bus.Connect(ON_AMMO_RELOADED, this, HANDLER(GameController::OnAmmoReloaded));
  bus.Connect<OnRatingClosed>(this, [this] {
    // The menu has a rating prompt too, and closing that one must not start a mission.
    if (FWGame::current()) LevelMgr->LoadNextMission();
  });
  bus.Connect<Ferrowin::OnShooterStartAiming>(this, HANDLER(GameController::OnShooterStartAiming));
  bus.Connect(ON_AMMO_REWARDED, this, HANDLER(GameController::OnAmmoRewarded));
  bus.Connect<OnNextLevelRequest>(this, [this] { LevelMgr->LoadNextMission(); });
  bus.Connect(this, HANDLER(GameController::ChangeShooter));
  bus.Connect<OnLevelPlayRequest>(this, HANDLER(GameController::OnLeaveMission));
  bus.Connect<OnLoadMainMenuRequest>(this, HANDLER(GameController::OnLeaveMission));
  LevelMgr->OnLevelLoaded.Add(this, &GameController::OnMissionLoaded);
  LevelMgr->OnStageLoaded.Add(this, &GameController::OnStageLoaded);
}

void GameController::SetWeapon(const std::string& id) {
  auto [inventory, save] = UseFromSave<Inventory>();
  inventory->currentWeapon = id;
  // Saved before the event goes out, so a listener that reads the save finds the new weapon.
  save(*inventory);
  EventMgr->Send(OnWeaponSelected{id, false});
}

void GameController::OnMissionLoaded(FWGame& game) {
  SendMatchStartAnalytics(game.level);
  if (game.level == kSecondLevel) MarkSeen(TutorialConfig::SecondLevelStarted);
  OnStageLoaded(game);
}

void GameController::OnStageLoaded(FWGame& game) {
  currentFWGame = game;
  isHeroDead = levelWon = left = false;
  ResetTimers();
  // The pause is taken while the lambda is being built, so it holds from this call on; the lambda
  // keeps it and eases it out after three frames.
  UtilityRoutineBuilder::Frames(this, kHeldFrames)
      .AddOnComplete([hold = TimeManager::PauseGame()] { hold->EaseOut(); })
      .Run();
  SceneObject::Create("SlicerTerrainEventSetter").AddComponent<SlicerTerrainEventSetter>();
}

void GameController::OnLeaveMission() {
  left = true;
  // Otherwise the next shooter to be announced would begin aiming on the strength of an old
  // request.
  startPending = false;
  ResetTimers();
}

void GameController::ResetTimers() {
  // Each handle is replaced by an empty one as it is stopped, because `OnAllEnemiesDied` and
  // `OnRunOutOfAmmo` take a set `winTimer` to mean that the stage is won.
  for (UtilityRoutineHandle* timer : {&ooaTimer, &winTimer, &loseTimer}) std::exchange(*timer, {}).Stop();
}

void GameController::OnStartRequest() {
  // With no shooter, or one whose object is inactive, the request is kept, and `ChangeShooter`
  // tries again when another arrives.
  startPending = !_shooter || !_shooter->Object().IsActive();
  if (!startPending) _shooter->EnableAndStartAiming();
}

void GameController::ChangeShooter(const OnShooterChanged& change) {
  _shooter = change.Shooter;
  if (startPending) OnStartRequest();
}

void GameController::OnShooterStartAiming() {
  _shooter->SetTrajectory(FwGameConfig->maxDots, FwGameConfig->crossHairColor);
}

void GameController::StopAiming() {
  if (_shooter) _shooter->Disable();
}

UtilityRoutineHandle GameController::PlayOut(float seconds, void (GameController::*finish)()) {
  return UtilityRoutineBuilder::Duration(this, seconds)
      .AddOnComplete([this] { currentFWGame->cameraController->End(); })
      .ContinueWithDuration(TimeCfg->postZoomTime)
      .AddOnComplete([this, finish] { (this->*finish)(); })
      .Run();
}

void GameController::OnAllEnemiesDied() {
  // A set `winTimer` also turns away a second signal, which would otherwise start the win sequence
  // over.
  if (left || winTimer || isHeroDead) return;
  winTimer = PlayOut(TimeCfg->postWinWaitTime, &GameController::CheckMissionProgress);
  StopAiming();
}

void GameController::CheckMissionProgress() {
  Vibrate();
  // From here the win is final: `OnHeroDeath` checks `levelWon` and returns. Until now the hero's
  // death could still turn the stage into a loss.
  levelWon = true;
  currentFWGame->hero->CanDie = false;
  LevelMgr->IsLastStage() ? OnMissionWin() : OnStageWin();
}

void GameController::OnMissionWin() {
  const int level = currentFWGame->level;
  if (level == kSecondLevel) MarkSeen(TutorialConfig::SecondLevelCompleted);
  if (level == kFirstLevel) MarkSeen(TutorialConfig::FirstLevelCompleted);
  EventMgr->SendEnum(ON_LEVEL_RATE);
  EventMgr->Send(OnShowLevelWinScreen{false});
  // Reached only from a mission's last stage, so a mission of three stages moves these counters by
  // one, not three.
  PersistentState::Level.Set(PersistentState::Level() + 1);
  PersistentState::DisplayedLevel.Set(PersistentState::DisplayedLevel() + 1);
  SendMatchCompleteAnalytics(level, "win");
}

void GameController::OnStageWin() { EventMgr->SendEnum(ON_STAGE_CLEARED); }

void GameController::OnHeroDeath() {
  if (left || levelWon) return;
  isHeroDead = true;
  StopAiming();
  // Stops a win or out-of-ammo sequence already under way, so that neither reports a second
  // outcome after the loss.
  ResetTimers();
  loseTimer = PlayOut(TimeCfg->postDeathWaitTime, &GameController::OnLoseHeroDeath);
}

void GameController::OnLoseHeroDeath() {
  EventMgr->SendEnum(ON_LOSE);
  SendMatchCompleteAnalytics(currentFWGame->level, "lose");
}

// The hero's death stops this sequence, and one that would begin after it is not begun.
void GameController::OnRunOutOfAmmo() {
  if (left || winTimer || isHeroDead) return;
  ooaTimer.Stop();
  // The live shells get their chance first, since one of them may still kill: an enemy's death or
  // the hero's stops the sequence wherever it stands.
  ooaTimer = UtilityRoutineBuilder::Duration(this, kLastShotLeadSeconds)
                 .ContinueWithInfinite()
                 .AddCompleteConditions([this](float waited) {
                   return currentFWGame->activeAmmo.empty() || waited >= kLongestShellWait;
                 })
                 .ContinueWithDuration(TimeCfg->postOutOfAmmoWaitTime)
                 .AddOnComplete([this] { StopForLackOfAmmo(); })
                 .ContinueWithDuration(TimeCfg->postZoomTime)
                 .AddOnComplete([this] { EventMgr->SendEnum(ON_OUT_OF_AMMO_LOSE); })
                 .Run();
}

void GameController::StopForLackOfAmmo() {
  StopAiming();
  currentFWGame->Running = false;
  currentFWGame->cameraController->End();
  SendMatchCompleteAnalytics(currentFWGame->level, "lose");
}

void GameController::OnEnemyDied() { ooaTimer.Stop(); }

void GameController::OnAmmoRewarded() {
  if (currentFWGame) currentFWGame->cameraController->Continue();
}

void GameController::OnAmmoReloaded() {
  if (left || !currentFWGame) return;
  StopAiming();
  EventMgr->Send(OnBackgroundFade{false});
  currentFWGame->IncreaseAmmo();
  currentFWGame->Running = true;
  OnStartRequest();

  // Deaths went unannounced while the stage was stopped.
  if (!currentFWGame->hero->Alive()) {
    // The hero is checked first, so if both sides died while the stage was stopped, it counts as a
    // loss.
    EventMgr->SendEnum(ON_HERO_DIED);
  } else if (currentFWGame->EnemiesAlive() == 0) {
    EventMgr->SendEnum(ON_ALL_ENEMIES_DIED);
  }
}

void GameController::OnLevelReloadRequest() {
  if (!currentFWGame) return;
  // Splits the number back into indices, 15 into episode 1 and mission 5, so a reload takes the
  // same path as any play request.
  const auto [episode, mission] = LevelManager::GetEpisodeDataFromLevelIndex(currentFWGame->level);
  EventMgr->Send(OnLevelPlayRequest{episode, mission});
}

void GameController::Vibrate() { HapticNotification(HapticNotificationFeedback::Success); }

void GameController::SendMatchStartAnalytics(int level) {
  EventMgr->Send(OnAnalyticsMatchStart(OnAnalyticsMatchStart::ProgressionType::Level, level, "", "", 0, 0));
}

void GameController::SendMatchCompleteAnalytics(int level, const std::string& reason) {
  EventMgr->Send(
      OnAnalyticsMatchComplete(OnAnalyticsMatchComplete::ProgressionType::Level, level, reason, 0));
  if (reportMatchComplete) reportMatchComplete();
}

} // namespace Ferrowin
