/*
 * Works out stars and locks from its own copy of the "LevelRatings" map, and reports won missions
 * to the backend. Play requests and stage starts set the current episode and level ids; the rate
 * event then sends the outcome under the key "episode_level". A successful reply brings a new copy
 * of the map, and so does `OnLevelRatingsUpdated`. A level must have been set before a rating is
 * saved, or the key has no ids in it.
 */
#include "backend/economy/rating_handler.h"

#include <algorithm>
#include <climits>

#include "backend/client/play_fab_backend.h"
#include "core/events/event_manager.h"
#include "engine/base/log.h"

namespace Ferrowin {
namespace {

// The report caps the ammo left: 5 goes out as 2, while 1 stays 1.
constexpr int kMaxReportedBullets = 2;

} // namespace

RatingHandler::RatingHandler(IEventManager& eventManager, PlayFabBackend& backend, GameView game)
    : _eventManager(eventManager),
      _backend(backend),
      _game(std::move(game)),
      _levelRatings(backend.GetReadOnlyValue<CountMap>("LevelRatings")) {
  eventManager.Connect(this, HANDLER(RatingHandler::CurrentLevel));
  // A play request that comes while another is loading is ignored; the stage that starts has the last word.
  eventManager.Connect<OnStageStart>(this, [this](const OnStageStart& stage) {
    CurrentLevel({stage.Episode, stage.Mission});
  });
  eventManager.Connect(FerrowinEvents::ON_LEVEL_RATE, this, HANDLER(RatingHandler::SaveLevelRating));
  eventManager.Connect<OnLevelRatingsUpdated>(
      this, [this](const OnLevelRatingsUpdated& event) { _levelRatings = event.Ratings; });
}

void RatingHandler::CurrentLevel(const OnLevelPlayRequest& request) {
  const auto episode = _game.episodes().at(request.EpisodeIndex);
  // Keeps ids and not indexes, because the ratings are keyed by id.
  _currentLevel = episode->MissionConfigs.at(request.EpisodeLevelIndex).id;
  _currentEpisode = episode->id;
}

void RatingHandler::SaveLevelRating() {
  const StageOutcome stage = _game.stage();
  const std::string levelId = _currentEpisode + "_" + _currentLevel;
  // Holds the id by value: the reply may come after another level has become the current one.
  const auto announce = [this, levelId](const LevelCompleteResponse& response) {
    // A failed save leaves the ratings as they were.
    if (!response.Success) {
      Log::Warn("Rating for {} could not be saved", levelId);
      return _eventManager.Send(OnLevelCompleteFailed{levelId, response.Error});
    }
    Log::Info("Rating for {} saved!", levelId);
    _eventManager.Send(OnLevelCompleteDataReceived{response});
    _levelRatings = _backend.GetReadOnlyValue<CountMap>("LevelRatings");
  };
  _backend.SendLevelComplete(
      {levelId, std::min(stage.ammo, kMaxReportedBullets), stage.enemyCount, stage.props}, {this, announce});
}

// A level without an entry has 0 stars, and a negative entry also counts as 0.
int RatingHandler::GetLevelRating(const std::string& episode, const std::string& level) const {
  const auto stars = _levelRatings.find(episode + "_" + level);
  return stars == _levelRatings.end() ? 0 : std::clamp(stars->second, 0, kMaxStars);
}

int RatingHandler::GetEpisodeRating(const std::string& episodeName) const {
  // A title's ratings beyond a mission's stars are refused as they come; these bounds keep the sum whole
  // whatever the map holds.
  int64_t sum = 0;
  for (const auto& [levelId, stars] : _levelRatings) {
    // An empty name is found in every id, which is how `GetOverallRating` sums them all.
    if (levelId.find(episodeName) != std::string::npos) sum += std::clamp(stars, 0, kMaxStars);
  }
  return int(std::min<int64_t>(sum, INT_MAX));
}

// The first episode is open, and a previous episode without missions locks nothing. Otherwise only
// its last mission counts, not its total.
bool RatingHandler::IsEpisodeLocked(int episodeIndex) const {
  if (episodeIndex == 0) return false;
  const auto previous = _game.episodes().at(episodeIndex - 1);
  return !previous->MissionConfigs.empty() &&
         GetLevelRating(previous->id, previous->MissionConfigs.back().id) <= 0;
}

// Index 1 needs 1 star, index 2 needs 3 and index 3 needs 5, from any missions of the episode. The
// 64-bit product can't overflow for a large index.
bool RatingHandler::IsLevelLocked(int episodeIndex, int levelIndex) const {
  return levelIndex != 0 &&
         GetEpisodeRating(_game.episodes().at(episodeIndex)->id) < 2 * int64_t{levelIndex} - 1;
}

} // namespace Ferrowin
