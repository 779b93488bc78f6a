/*
 * Takes a play request through the loading of an episode's bundle and the game scene to a running
 * stage, and from there to later stages and the next mission. The steps are chained as callbacks,
 * and the counter `visit` guards them: leaving a mission raises it, and callbacks that captured
 * the old value do nothing when they arrive. `loading` turns further play requests away while a
 * mission is being set up. `Init` must run first, since it supplies the event manager.
 */
#include "gameplay/levels/level_manager.h"

#include "backend/data/asset_bundle_handler.h"
#include "backend/economy/rating_handler.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/events/game_events.h"
#include "core/services/service_locator.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/device/platform.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager_loader.h"
#include "gameplay/terrain/terrain_shape_handler.h"

namespace Ferrowin {
namespace {

/// A mark for the author; the game gives it no behaviour.
struct LevelEditorLevel : Component {
  std::string episodeId;
  AUTHORED(LevelEditorLevel, episodeId)
};

} // namespace

REGISTER_TYPE(LevelEditorLevel);
REGISTER_TYPE(LevelManager);

Ref<LevelManager>& LevelManager::instance() {
  struct Instance {
    Ref<LevelManager> manager;
  };
  return RunState<Instance>().manager;
}

// The digits are joined as text, so episode 0 drops out: (0, 3) gives "03", which parses to 3.
int LevelManager::LevelNumber(int episode, int mission) {
  return std::stoi(fmt::format("{}{}", episode, mission));
}

// `evtMgr` is kept as a plain pointer and must outlive this object. The terrain service is looked
// up just once, here, so it has to be registered beforehand.
void LevelManager::Init(IEventManager& evtMgr) {
  instance() = this;
  Object().KeepAcrossLoads();
  eventManager = &evtMgr;
  _terrainShapeHandler = TryGetService<TerrainShapeHandler>();
  evtMgr.Connect(this, HANDLER(LevelManager::OnLevelPlayRequest));
  evtMgr.Connect<Ferrowin::OnLoadAllEpisodes>(this, HANDLER(LevelManager::OnLoadAllEpisodes));
  evtMgr.Connect<OnLoadMainMenuRequest>(this, HANDLER(LevelManager::OnLeaveMission));
  evtMgr.Connect(GenericSettingsEvents::SoundToggleRequest, this, [this] { PlayMusic(); });
}

// The checks come before anything is changed, so a refused or faulty request leaves the mission in
// play as it was.
void LevelManager::OnLevelPlayRequest(const Ferrowin::OnLevelPlayRequest& request) {
  if (loading) return Log::Warn("[LevelManager] A mission is loading already");
  const std::shared_ptr<EpisodeConfig> episode = episodes.at(request.EpisodeIndex);
  const int mission = request.EpisodeLevelIndex;
  if (episode->GetStagesCountInMission(mission) == 0) throw std::logic_error("the mission has no stages");

  // This must precede the `UnlessLeft` calls, which capture `visit`: wrapped earlier, the new
  // mission's own steps would count as left and be dropped. It also clears `loading`, which is why
  // the flag is raised after it.
  OnLeaveMission();
  loading = true;
  const auto placeMission = UnlessLeft([this, episode, mission] {
    CurrentEpisode = episode;
    CurrentMission = mission;
    _currentStageIndex = 0;
    PlaceStage([this] { StartMission(); });
  });
  LoadEpisode(episode, UnlessLeft([this, placeMission] {
                Scenes::LoadAsync(gameSceneName)->completed.Add(this, placeMission);
              }));
}

void LevelManager::OnLeaveMission() {
  ++visit;
  loading = false;
}

// `visit` is copied when the step is wrapped, not when it runs. Wrapped at visit 3, a step still
// runs at 3, but does nothing once `OnLeaveMission` has made it 4.
std::function<void()> LevelManager::UnlessLeft(std::function<void()> step) {
  return [this, step = std::move(step), began = visit] {
    // A step that fails ends the load, or every later request would be ignored.
    if (visit == began && !Log::Guarded(step)) loading = false;
  };
}

void LevelManager::LoadEpisode(const std::shared_ptr<EpisodeConfig>& episode, std::function<void()> then) {
  if (episode->IsLoaded()) return then();
  UnloadEpisodes();

  AssetBundleHandler& bundles = *LevelManagerLoader->assetBundleHandler;
  const std::shared_ptr<Bundle> bundle = bundles.LoadAssetBundle(episode->bundleName);
  if (!bundle) return Platform::Fail(fmt::format("the episode '{}' is missing or damaged", episode->id));
  const auto onLoaded = [episode, bundle, then, began = visit, this] {
    // If the player left while the bundle was loading, no episode has taken it over yet, so it is
    // unloaded here.
    if (visit != began) return bundle->Unload();
    episode->EpisodeAssetsLoaded(bundle);
    then();
  };
  bundles.GetInstance(*bundle, onLoaded, episode);
}

void LevelManager::UnloadEpisodes() {
  for (const std::shared_ptr<EpisodeConfig>& episode : episodes) {
    if (!episode->IsLoaded()) continue;
    episode->UnloadEpisodeAssets();
    Log::Info("{} unloaded", episode->id);
  }
}

void LevelManager::OnLoadAllEpisodes() { UnloadEpisodes(); }

void LevelManager::PlaceStage(std::function<void()> whenConverted) {
  // The episode is still loaded, unless the debug options have dropped it in mid-mission.
  LoadEpisode(CurrentEpisode, [this, whenConverted] {
    _currentStageAsset =
        Instantiate(CurrentEpisode->MissionConfigs.at(CurrentMission).stageTemplates.at(_currentStageIndex));
    _terrainShapeHandler->ConvertTerrains(UnlessLeft(whenConverted));
  });
}

void LevelManager::StartMission() {
  loading = false;
  FWGame& game = *Ref(_currentStageAsset->GetComponent<FWGame>());
  game.SetEpisode(CurrentEpisode);
  game.Init(LevelNumber(GetEpisodeIndex(CurrentEpisode), CurrentMission), FWGame::kFullAmmo);
  OnLevelLoaded(game);
  AnnounceStage();
  eventManager->Send(Ferrowin::OnLevelLoaded{game, false});
  PlayMusic();
}

void LevelManager::InitializeNextStage() {
  if (loading || !_currentStageAsset || IsLastStage()) return;
  // The old stage is only switched off here, not destroyed, and the index moves before
  // `PlaceStage`, which picks the template by it.
  _currentStageAsset->SetActive(false);
  ++_currentStageIndex;
  PlaceStage([this] { StartLaterStage(); });
}

void LevelManager::StartLaterStage() {
  // `GameController` starts the aiming on this if it has an active shooter; otherwise it remembers
  // the request until another shooter is announced.
  eventManager->SendEnum(FerrowinEvents::ON_START_REQUESTED);
  const Ref<FWGame> game = _currentStageAsset->GetComponent<FWGame>();
  game->ExchangeStageInfo(*FWGame::current(), UnlessLeft([this, game] {
    OnStageLoaded(*game);
    eventManager->SendEnum(FerrowinEvents::ON_NEW_STAGE_STARTED);
    AnnounceStage();
  }));
}

void LevelManager::AnnounceStage() const {
  eventManager->Send(OnStageStart{GetEpisodeIndex(CurrentEpisode), CurrentMission, _currentStageIndex});
}

void LevelManager::PlayMusic() const {
  const ISoundManager* sound = TryGetService<ISoundManager>();
  if (sound && sound->Enabled()) eventManager->Send(OnUiSound{UiSoundType::InGameMusic});
}

void LevelManager::LoadNextMission() {
  if (!FWGame::current()) return;
  int episode = 0;
  int mission = 0;
  const RatingHandler& ratings = RequireService<RatingHandler>();
  if (GetNextMission(episode, mission) && !ratings.IsEpisodeLocked(episode) &&
      !ratings.IsLevelLocked(episode, mission)) {
    eventManager->Send(Ferrowin::OnLevelPlayRequest{episode, mission});
  } else {
    eventManager->Send(OnLoadMainMenuRequest{Object()});
  }
}

// With two episodes of ten missions, (0, 9) is followed by (1, 0), and (1, 9) gives false with (0,
// 0). With no current episode the index starts at -1, so the increment lands on episode 0.
bool LevelManager::GetNextMission(int& episodeIndex, int& levelIndex) const {
  episodeIndex = GetEpisodeIndex(CurrentEpisode);
  levelIndex = CurrentMission + 1;
  if (CurrentEpisode && levelIndex < std::ssize(CurrentEpisode->MissionConfigs)) return true;
  levelIndex = 0;
  if (++episodeIndex < std::ssize(episodes)) return true;
  episodeIndex = 0;
  return false;
}

int LevelManager::GetEpisodeIndex(const std::shared_ptr<EpisodeConfig>& episode) const {
  const auto found = std::ranges::find(episodes, episode);
  return found == episodes.end() ? -1 : int(found - episodes.begin());
}

} // namespace Ferrowin
