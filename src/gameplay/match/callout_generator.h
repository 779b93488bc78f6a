#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace Ferrowin {

class CalloutsConfig;
class IEventManager;
struct OnLevelLoaded;

/// Where callouts appear.
class ICalloutBanner {
 public:
  virtual ~ICalloutBanner() = default;
  /// With `waitForMore` the text is held back for a while, in case a greater feat follows.
  virtual void ShowText(const std::string& text, float seconds, bool waitForMore) = 0;
  virtual void Reset() = 0;
};

/// Counts the enemies that each shot kills, and announces a double kill or an annihilation.
class CalloutGenerator : public Entity {
 public:
  CalloutGenerator(IEventManager& eventManager, std::shared_ptr<CalloutsConfig> config);

  bool IsDoubleKill(int currentShotKills) const { return currentShotKills == 2 && enemiesInLevel >= 2; }
  bool IsAnnihilation(int currentShotKills) const {
    return currentShotKills == enemiesInLevel && enemiesInLevel >= 3;
  }
  void Reset();

  Ref<ICalloutBanner> CalloutUI;

 private:
  void OnEnemyDied();
  void OnHeroDied();
  void OnShotStart() { enemiesKilledPerShot.push_back(0); }
  void OnLevelLoaded(const Ferrowin::OnLevelLoaded& loaded);
  void Announce(const std::string& textId, int killMoney, bool waitForMore) const;

  int enemiesInLevel = 0; // of the mission's first stage
  std::vector<int> enemiesKilledPerShot;
  bool heroDead = false;
  std::shared_ptr<CalloutsConfig> config;
};

} // namespace Ferrowin
