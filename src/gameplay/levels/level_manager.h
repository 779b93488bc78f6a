#pragma once

#include <array>

#include "backend/data/episode_config.h"
#include "core/events/framework_events.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Ferrowin {

class IEventManager;
class LevelManagerLoader;
class TerrainShapeHandler;

/// Knows the campaign and the place of play. For each mission it loads the episode's bundle and the gameplay
/// scene, and then places the stages one at a time.
class LevelManager : public Component {
 public:
  /// The run's.
  static Ref<LevelManager>& instance();

  /// The episode's digits followed by the mission's: (1, 5) is 15.
  static int LevelNumber(int episode, int mission);
  /// [episode, mission]; exact while an episode has at most ten missions.
  static std::array<int, 2> GetEpisodeDataFromLevelIndex(int lvlIndex) {
    return {lvlIndex / 10, lvlIndex % 10};
  }

  void Init(IEventManager& evtMgr);
  void InitializeNextStage();
  /// In a mission: plays the next one if it exists and is open, or else returns to the menu.
  void LoadNextMission();

  /// From a play request until the mission's first stage is set up.
  bool IsLoading() const { return loading; }
  bool IsLastStage() const { return CurrentEpisode->LastStageOfMission(CurrentMission, _currentStageIndex); }
  int GetCurrentStageIndex() const { return _currentStageIndex; }
  /// False, with both 0, after the campaign's last mission.
  bool GetNextMission(int& episodeIndex, int& levelIndex) const;
  /// -1 for one that is not in the campaign.
  int GetEpisodeIndex(const std::shared_ptr<EpisodeConfig>& episode) const;

  Ref<Ferrowin::LevelManagerLoader> LevelManagerLoader;
  Event<FWGame&> OnLevelLoaded; ///< A mission's first stage is ready.
  Event<FWGame&> OnStageLoaded; ///< A later stage is ready.
  Episodes episodes;
  // Set when a mission is placed; they stay valid in the menu.
  std::shared_ptr<EpisodeConfig> CurrentEpisode;
  int CurrentMission = 0;

 private:
  void OnLevelPlayRequest(const Ferrowin::OnLevelPlayRequest& request);
  void OnLoadAllEpisodes();
  void OnLeaveMission();

  /// `step` is dropped if the player has left the mission by the time that it is called.
  std::function<void()> UnlessLeft(std::function<void()> step);
  void LoadEpisode(const std::shared_ptr<EpisodeConfig>& episode, std::function<void()> then);
  void UnloadEpisodes();
  void PlaceStage(std::function<void()> whenConverted);
  void StartMission();
  void StartLaterStage();
  void AnnounceStage() const;
  void PlayMusic() const;

  std::string gameSceneName = "Game";
  AUTHORED(LevelManager, gameSceneName)

  int _currentStageIndex = 0;
  Ref<SceneObject> _currentStageAsset;
  Ref<TerrainShapeHandler> _terrainShapeHandler;
  IEventManager* eventManager = nullptr;
  bool loading = false;
  int visit = 0; // changes whenever a mission is left
};

} // namespace Ferrowin
