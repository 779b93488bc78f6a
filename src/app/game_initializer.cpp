#include "app/game_initializer.h"

#include "app/platform_services.h"
#include "app/title_connection.h"
#include "backend/data/asset_bundle_handler.h"
#include "backend/data/powerup_config.h"
#include "backend/data/skins_config.h"
#include "backend/data/tuning_configs.h"
#include "backend/data/tutorial_config.h"
#include "backend/data/weapons_config.h"
#include "backend/economy/loot_box_handler.h"
#include "backend/economy/rating_handler.h"
#include "backend/economy/reward_controller.h"
#include "backend/economy/upgrade_handler.h"
#include "backend/save/backend_auto_save.h"
#include "backend/save/save_system_backend.h"
#include "core/device/application_state_reader.h"
#include "core/device/localization_manager.h"
#include "core/device/native_plugin.h"
#include "core/device/session_tracker.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/events/game_events.h"
#include "core/services/service_locator.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/device/platform.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/slicing/slicer.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/level_manager_loader.h"
#include "gameplay/match/callout_generator.h"
#include "gameplay/match/game_controller.h"
#include "gameplay/progression/generic_game_manager.h"
#include "gameplay/terrain/terrain_shape_handler.h"
#include "services/analytics/custom_game_analytics.h"
#include "services/analytics/fw_analytics_handler.h"
#include "services/input/gesture_manager.h"
#include "ui/framework/appearing_ui_element.h"
#include "ui/framework/canvas_manager.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/callout_ui.h"
#include "ui/menus/loot/daily_reward_popup.h"
#include "ui/screens/main_screen.h"

namespace Ferrowin {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kAutoSaveSeconds = 10;
constexpr int kRefetchSeconds = 5;
constexpr float kDataPatienceSeconds = 30;
constexpr std::string_view kDataOverdue = "data overdue";
constexpr std::string_view kRetry = "retry";
// After each failure in a row start-up waits twice as long before it tries again, up to the most.
constexpr float kFirstRetrySeconds = 2;
constexpr float kLongestRetrySeconds = 30;
constexpr const char* kElementPool = "Test";

/// Builds a `Service` and registers it as a `Key`.
template <class Key, class Service = Key, class... Args>
Service& Provide(Args&&... args) {
  const auto service = std::make_shared<Service>(std::forward<Args>(args)...);
  RegisterService<Key>(service);
  return *service;
}

SceneObject& MakePersistent(const char* name) {
  SceneObject& object = SceneObject::Create(name);
  object.KeepAcrossLoads();
  return object;
}

} // namespace

REGISTER_TYPE(GameInitializer);

bool& GameInitializer::_initialized() {
  struct Started {
    bool initialized = false;
  };
  return RunState<Started>().initialized;
}

GameInitializer::GameInitializer() = default;
GameInitializer::~GameInitializer() = default;

void GameInitializer::OnCreate() {
  if (_initialized()) return;
  Object().KeepAcrossLoads();
  _eventManager = &Provide<IEventManager, EventManager>();
  Platform::Wished().framesPerSecond = kFramesPerSecond;
}

void GameInitializer::OnStart() {
  if (std::exchange(_initialized(), true)) return;
  if (_canvasManager) _canvasManager->Initialize();
  ReportProgress(0.1f, "Connecting to server");
  const PlayFabEnvironment environment{.Environment = PlayFabEnv::Production,
                                       .TitleId = Settings::Current().titleId};
  _eventManager->Connect(BackendEvents::OnDataLoaded, this, HANDLER(GameInitializer::InitializeGame));
  _eventManager->Connect(BackendEvents::OnStartUpDataFailed, this, HANDLER(GameInitializer::OnStartUpFailed));
  _eventManager->Connect<OnStartUpRetryRequest>(this, HANDLER(GameInitializer::TryAgain));
  Provide<PlayFabBackend>(environment, *_eventManager, ConnectToTitle(Settings::Current()));
  LogIn();
}

void GameInitializer::LogIn() {
  _loggingIn = true;
  RequireService<PlayFabBackend>().Authenticate({this, &GameInitializer::OnLoginFinished});
}

void GameInitializer::OnLoginFinished(const PlayFabResponse<LoginResult>& login) {
  _loggingIn = false;
  if (!login.Success) {
    Log::Error("{}  - {}", login.Error->HttpCode, login.Error->HttpStatus);
    return OnStartUpFailed();
  }
  if (!RequireService<PlayFabBackend>().Initialized)
    CallLater(
        kDataPatienceSeconds, [this] { OnStartUpFailed(); }, kDataOverdue);

  MakePersistent("BackendAutoSave").AddComponent<BackendAutoSave>().Initialize(kAutoSaveSeconds);
  RegisterRules(RequireService<PlayFabBackend>());

  // For such an account the client doesn't count the inventory as ready until it has been fetched again.
  const bool isNewSave = dynamic_cast<SaveSystemBackend&>(RequireService<ISaveSystem>()).IsNewSave;
  if (!login.Data->NewlyCreated && !isNewSave) return;
  StartRoutine(UpdateLoadingProgress(kRefetchSeconds));
  CallLater(kRefetchSeconds, [this] { FetchInventory(); });
  Log::Info("Fetch inventory -  Newly Created: {} - IsNewSave: {}",
            StringUtils::BoolText(login.Data->NewlyCreated), StringUtils::BoolText(isNewSave));
}

void GameInitializer::RegisterRules(PlayFabBackend& backend) {
  const auto stage = [] {
    const FWGame& game = *FWGame::current();
    return RatingHandler::StageOutcome{game.ammo, game.EnemyCount(), game.props};
  };
  Provide<RatingHandler>(*_eventManager, backend,
                         RatingHandler::GameView{[] { return LevelManager::instance()->episodes; }, stage});
  Provide<UpgradeHandler>(backend);
  Provide<LootBoxHandler>(backend);
  Provide<RewardController>(backend, DailyRewardPopup::Present);
}

Routine GameInitializer::UpdateLoadingProgress(int fetchInventoryWaitTime) {
  const float step = 1.f / float(fetchInventoryWaitTime);
  for (int i = 0; i <= fetchInventoryWaitTime; ++i) {
    ReportProgress(step * float(i), "Fetching inventory");
    co_await Seconds(step);
  }
}

void GameInitializer::FetchInventory() {
  PlayFabBackend& backend = RequireService<PlayFabBackend>();
  backend.GetUserData();
  backend.GetUserReadOnlyData();
  backend.GetUserInventory();
}

void GameInitializer::OnStartUpFailed() {
  ReportNoConnection();
  // An outdated build has passed the gate and waits on the store's dialog.
  if (RequireService<PlayFabBackend>().Initialized) return;
  _eventManager->Send(Ferrowin::OnStartUpFailed{});
  const float delay =
      std::min(kLongestRetrySeconds, kFirstRetrySeconds * float(1 << std::min(_failures++, 8)));
  CancelCalls(kRetry);
  CallLater(
      delay, [this] { TryAgain(); }, kRetry);
}

/// A reply that is only late may still come, and the second one does no harm; a second login would.
void GameInitializer::TryAgain() {
  CancelCalls(kRetry);
  ReportProgress(0.1f, "Connecting to server");
  PlayFabBackend& backend = RequireService<PlayFabBackend>();
  if (!backend.IsAuthenticated) {
    if (!_loggingIn) LogIn();
    return;
  }
  CancelCalls(kDataOverdue);
  CallLater(
      kDataPatienceSeconds, [this] { OnStartUpFailed(); }, kDataOverdue);
  backend.RequestMissingData();
}

void GameInitializer::InitializeGame() { StartRoutine(InitializeGameDeferred()); }

Routine GameInitializer::InitializeGameDeferred() {
  CancelCalls(kDataOverdue);
  CancelCalls(kRetry);
  _eventManager->Disconnect(BackendEvents::OnStartUpDataFailed, this,
                            HANDLER(GameInitializer::OnStartUpFailed));
  _eventManager->Disconnect<OnStartUpRetryRequest>(this, HANDLER(GameInitializer::TryAgain));
  ReportProgress(0.2f, "Initializing Game");
  ISaveSystem& saveSystem = RequireService<ISaveSystem>();
  _eventManager->Disconnect(BackendEvents::OnDataLoaded, this, HANDLER(GameInitializer::InitializeGame));
  Provide<ISessionTracker, SessionTracker>(saveSystem);
  BuildInterface();
  BuildManagers();
  BuildFramework(saveSystem);
  Provide<NativePlugin>(*_eventManager, saveSystem, true);
  Provide<ISoundManager, SoundManager>(*_eventManager, saveSystem, true);
  Provide<CustomGameAnalytics>(*_eventManager);
  RegisterConfigs();
  Slicer::DebugEnabled() = true;
  BuildElementSpawner();

  ReportProgress(0.25f, "Loading Levels");
  co_await NextFrame();
  co_await LoadLevels();

  ReportProgress(0.5f, "Initializing Plugins");
  InitializePlugins(saveSystem);

  ReportProgress(0.75f, "Initializing Levels");
  InitLevelManager();
  OnGameReadyToStart();
}

void GameInitializer::BuildInterface() {
  calloutGenerator = std::make_unique<CalloutGenerator>(*_eventManager, calloutsConfig);
  calloutGenerator->CalloutUI = calloutUI;
  mainScreen->EventMgr = _eventManager;
  uiController->Init(*_eventManager);
  uiController->TimeCfg = timeConfig;
  GestureManager::SetView(uiController->Object());
}

void GameInitializer::BuildManagers() {
  SceneObject& managers = MakePersistent("Managers");
  managers.AddComponent<ApplicationStateReader>().Init(*_eventManager);
  RegisterService<TerrainShapeHandler>(Ref(managers.AddComponent<TerrainShapeHandler>()));
}

void GameInitializer::BuildFramework(ISaveSystem& saveSystem) {
  IEventManager& bus = *_eventManager;
  auto& levelLoader = Provide<ILevelLoader<GenericLevel>, LevelLoaderTemplate<GenericLevel>>(
      _genericLevelsConfig, saveSystem);
  auto& score = Provide<IScoreManager, ScoreManager>(bus, saveSystem);
  auto& progress = Provide<IProgressManager, ProgressManager>(bus, saveSystem);
  genericGameManager = std::make_unique<GenericGameManager>(bus, saveSystem, levelLoader, score, progress,
                                                            _canvasManager, _genericGameConfig);
}

void GameInitializer::RegisterConfigs() {
  RegisterService<WeaponsConfig>(weaponsConfig);
  RegisterService<SkinsConfig>(skinsConfig);
  RegisterService<PlayerConfig>(playerConfig);
  RegisterService<PowerupConfig>(powerupConfig);
}

void GameInitializer::BuildElementSpawner() {
  if (!_textAppearTemplate || !_canvasManager) return;
  Provide<IUIElementSpawner<AppearingUIElement>, GenericUIElementSpawner<AppearingUIElement>>(
      _textAppearTemplate, _canvasManager->ControlledCanvas(), _canvasManager->SafeAreaForSpawnables(),
      kElementPool);
}

Routine GameInitializer::LoadLevels() {
  return levelManagerLoader->LoadLevelManager([this](LevelManager* loaded) { levelManager = loaded; });
}

void GameInitializer::InitializePlugins(ISaveSystem& saveSystem) {
  RegisterService<TutorialConfig>(Resources::Require<TutorialConfig>(TutorialConfig::kResource));
  RegisterService<TimeConfig>(timeConfig);
  StartPlatformServices(*_eventManager, saveSystem, RequireService<ISessionTracker>());
}

void GameInitializer::InitLevelManager() {
  levelManager->Init(*_eventManager);
  levelManager->LevelManagerLoader = levelManagerLoader;
  gameController->EventMgr = _eventManager;
  gameController->LevelMgr = levelManager;
  gameController->TimeCfg = timeConfig;
  gameController->FwGameConfig = fwGameConfig;
  gameController->reportMatchComplete = FWAnalyticsHandler::OnMatchComplete;
  gameController->Init();
}

void GameInitializer::OnGameReadyToStart() {
  AssetBundleHandler& bundles = *levelManagerLoader->assetBundleHandler;
  const std::shared_ptr<Bundle> data = bundles.LoadAssetBundle("data");
  if (!data) return Platform::Fail("the campaign is missing or damaged");
  bundles.GetEpisodeConfigurations(*data, [this](const Episodes& episodes) { OnEpisodesLoaded(episodes); });
}

void GameInitializer::OnEpisodesLoaded(const Episodes& episodes) {
  levelManager->episodes = episodes;
  _eventManager->Connect<Ferrowin::OnLoadMainMenuRequest>(this,
                                                          HANDLER(GameInitializer::OnLoadMainMenuRequest));

  const RatingHandler& ratings = RequireService<RatingHandler>();
  const TutorialConfig& tutorials = RequireService<TutorialConfig>();
  if (!tutorials.HasSeenTutorial(TutorialConfig::FirstLevelCompleted) && ratings.GetOverallRating() == 0) {
    ReportProgress(1, "Let's go!");
    return _eventManager->Send(OnLevelPlayRequest{0, 0});
  }

  tutorials.MarkTutorialSeen(TutorialConfig::FirstLevelCompleted);
  if (!ratings.IsLevelLocked(0, 1)) {
    tutorials.MarkTutorialSeen(TutorialConfig::SecondLevelStarted);
    tutorials.MarkTutorialSeen(TutorialConfig::SecondLevelCompleted);
  }
  _eventManager->Send(Ferrowin::OnLoadMainMenuRequest{Object()});
}

void GameInitializer::OnLoadMainMenuRequest() {
  Scenes::LoadAsync("MainMenu")->completed.Add(this, &GameInitializer::OnMainMenuSceneLoaded);
}

void GameInitializer::OnMainMenuSceneLoaded() {
  _eventManager->Send(OnGameLoaded{});
  ReportProgress(1, "Let's go!");
  if (auto* rewards = TryGetService<RewardController>()) rewards->CheckDailyReward();
}

void GameInitializer::ReportNoConnection() const {
  ReportProgress(0.1f, Translate("Your account could not be loaded. Please try again later.").c_str());
}

void GameInitializer::ReportProgress(float value, const char* caption) const {
  _eventManager->Send(OnLoadingProgressChanged{value, caption});
}

} // namespace Ferrowin
