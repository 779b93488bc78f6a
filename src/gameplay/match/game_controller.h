#pragma once

#include "core/timing/utility_routine_builder.h"

namespace Ferrowin {

class FWGame;
class FWGameConfig;
class IEventManager;
class LevelManager;
class Shooter;
class TimeConfig;
struct OnShooterChanged;

/// Turns a stage's signals into its outcome: it lets the action play out, stops the camera, and then clears
/// the stage, wins the mission or loses it. It also starts and stops aiming. Its object outlives every scene.
class GameController : public Component {
 public:
  /// Set the members below first.
  void Init();
  /// Saves `id` as the current weapon, and hands it to the hero.
  void SetWeapon(const std::string& id);

  IEventManager* EventMgr = nullptr;
  Ref<LevelManager> LevelMgr;
  std::shared_ptr<TimeConfig> TimeCfg;
  std::shared_ptr<FWGameConfig> FwGameConfig;
  /// Called at the end of every match, won or lost.
  std::function<void()> reportMatchComplete;

 private:
  void OnMissionLoaded(FWGame& game);
  void OnStageLoaded(FWGame& game);
  void OnLeaveMission();
  void ResetTimers();

  void OnStartRequest();
  void ChangeShooter(const OnShooterChanged& change);
  void OnShooterStartAiming();
  void StopAiming();

  void OnAllEnemiesDied();
  void OnHeroDeath();
  void OnRunOutOfAmmo();
  void OnEnemyDied();
  void OnAmmoRewarded();
  void OnAmmoReloaded();
  void OnLevelReloadRequest();

  /// Waits, freezes the camera, waits for the zoom, and calls `finish`.
  UtilityRoutineHandle PlayOut(float seconds, void (GameController::*finish)());
  void CheckMissionProgress();
  void OnMissionWin();
  void OnStageWin();
  void OnLoseHeroDeath();
  void StopForLackOfAmmo();
  void Vibrate();
  void SendMatchStartAnalytics(int level);
  void SendMatchCompleteAnalytics(int level, const std::string& reason);

  UtilityRoutineHandle winTimer; // stays set once the stage is won
  UtilityRoutineHandle ooaTimer;
  UtilityRoutineHandle loseTimer;
  Ref<Shooter> _shooter;
  Ref<FWGame> currentFWGame;
  bool isHeroDead = false;
  bool levelWon = false;
  bool left = false;         // the player has asked to be elsewhere, and this stage's last frames don't count
  bool startPending = false; // aiming was asked for before the stage's hero had armed
};

} // namespace Ferrowin
