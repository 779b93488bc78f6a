#pragma once

#include "backend/client/play_fab_backend.h"
#include "backend/data/episode_config.h"
#include "core/events/framework_events.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Ferrowin {

class CalloutGenerator;
class CalloutsConfig;
class CalloutUI;
class CanvasManager;
class FWGameConfig;
class GameController;
class GenericGameConfig;
class GenericGameManager;
class GenericLevelsConfig;
class ISaveSystem;
class LevelManager;
class LevelManagerLoader;
class MainScreen;
class PlayerConfig;
class PowerupConfig;
class SkinsConfig;
class TimeConfig;
class UIController;
class WeaponsConfig;

/// Brings the game up: logs in, waits for the player's data, builds and wires the services of every layer,
/// and sends the player to the menu or into the first mission. It stays on to serve every later return to the
/// menu.
///
/// The bus delivers in the order of connection, so the order in which things are built here is behaviour.
class GameInitializer : public Component {
 public:
  GameInitializer();
  ~GameInitializer() override;

 private:
  void OnCreate() override;
  void OnStart() override;

  void LogIn();
  void OnLoginFinished(const PlayFabResponse<LoginResult>& login);
  void OnStartUpFailed();
  void TryAgain();
  void RegisterRules(PlayFabBackend& backend);
  Routine UpdateLoadingProgress(int fetchInventoryWaitTime);
  void FetchInventory();

  void InitializeGame();
  Routine InitializeGameDeferred();
  void BuildInterface();
  void BuildManagers();
  void BuildFramework(ISaveSystem& saveSystem);
  void RegisterConfigs();
  void BuildElementSpawner();
  Routine LoadLevels();
  void InitializePlugins(ISaveSystem& saveSystem);
  void InitLevelManager();
  void OnGameReadyToStart();
  void OnEpisodesLoaded(const Episodes& episodes);

  void OnLoadMainMenuRequest();
  void OnMainMenuSceneLoaded();
  void ReportNoConnection() const;
  void ReportProgress(float value, const char* caption) const;

  /// Whether the run's first start-up component has begun; a copy in a later scene stays idle.
  static bool& _initialized();

  std::shared_ptr<GenericLevelsConfig> _genericLevelsConfig;
  std::shared_ptr<GenericGameConfig> _genericGameConfig;
  Ref<CanvasManager> _canvasManager;
  Template _textAppearTemplate;
  std::shared_ptr<CalloutsConfig> calloutsConfig;
  Ref<CalloutUI> calloutUI;
  Ref<UIController> uiController;
  Ref<MainScreen> mainScreen;
  Ref<GameController> gameController;
  Ref<LevelManagerLoader> levelManagerLoader;
  std::shared_ptr<TimeConfig> timeConfig;
  std::shared_ptr<FWGameConfig> fwGameConfig;
  std::shared_ptr<WeaponsConfig> weaponsConfig;
  std::shared_ptr<SkinsConfig> skinsConfig;
  std::shared_ptr<PlayerConfig> playerConfig;
  std::shared_ptr<PowerupConfig> powerupConfig;
  AUTHORED(GameInitializer, _genericLevelsConfig, _genericGameConfig, _canvasManager, _textAppearTemplate,
           calloutsConfig, calloutUI, uiController, mainScreen, gameController, levelManagerLoader,
           timeConfig, fwGameConfig, weaponsConfig, skinsConfig, playerConfig, powerupConfig)

  IEventManager* _eventManager = nullptr;
  bool _loggingIn = false;
  int _failures = 0; // in a row, since start-up began
  Ref<LevelManager> levelManager;
  std::unique_ptr<CalloutGenerator> calloutGenerator;
  std::unique_ptr<GenericGameManager> genericGameManager;
};

} // namespace Ferrowin
