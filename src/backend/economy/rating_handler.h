#pragma once

#include "backend/client/client_models.h"
#include "backend/data/episode_config.h"
#include "core/events/framework_events.h"

namespace Ferrowin {

class IEventManager;
class PlayFabBackend;

/// The player's stars, the locks that follow from them, and the report of a won mission.
class RatingHandler : public Entity {
 public:
  /// How the last stage of a mission ended.
  struct StageOutcome {
    int ammo = 0;
    int enemyCount = 0;
    int props = 0;
  };
  /// What the handler needs to know of gameplay.
  struct GameView {
    std::function<Episodes()> episodes;
    std::function<StageOutcome()> stage;
  };

  RatingHandler(IEventManager& eventManager, PlayFabBackend& backend, GameView game);

  void CurrentLevel(const OnLevelPlayRequest& request);
  /// Ends in `OnLevelCompleteDataReceived` or `OnLevelCompleteFailed`.
  void SaveLevelRating();

  int GetLevelRating(const std::string& episode, const std::string& level) const;
  int GetOverallRating() const { return GetEpisodeRating(""); }
  /// Sums every level whose id has `episodeName` anywhere in it.
  int GetEpisodeRating(const std::string& episodeName) const;
  /// Until the previous episode's last mission has a star.
  bool IsEpisodeLocked(int episodeIndex) const;
  /// Mission n needs 2n - 1 stars in its episode.
  bool IsLevelLocked(int episodeIndex, int levelIndex) const;

 private:
  IEventManager& _eventManager;
  PlayFabBackend& _backend;
  GameView _game;
  std::string _currentEpisode;
  std::string _currentLevel;
  CountMap _levelRatings;
};

} // namespace Ferrowin
