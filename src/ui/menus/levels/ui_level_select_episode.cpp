/*
 * Builds one campaign's block and keeps it in step with the ratings. Init creates the plates and
 * sets how many stars each one needs, and RefreshStars passes them the current ratings whenever
 * the level select is shown. The rating handler is held by plain pointer, so it has to outlive the
 * block.
 */
#include "ui/menus/levels/ui_level_select_episode.h"

#include <fmt/core.h>

#include "backend/economy/rating_handler.h"
#include "core/events/event_manager.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(UILevelSelectEpisode);

void UILevelSelectEpisode::Init(int episodeIndex, std::shared_ptr<EpisodeConfig> episode,
                                const RatingHandler& ratingHandler) {
  Bus().Connect(FerrowinEvents::ON_LEVEL_SELECT_SHOWN, this, HANDLER(UILevelSelectEpisode::RefreshStars));
  _episodeIndex = episodeIndex;
  _episode = std::move(episode);
  _ratingHandler = &ratingHandler;
  _picture->sprite = Sprite::Load("ui/episode_" + _episode->id);

  const int episodeRating = ratingHandler.GetEpisodeRating(_episode->id);
  const bool locked = ratingHandler.IsEpisodeLocked(episodeIndex);
  ShowHeading(locked);
  for (int mission = 0; const MissionConfig& config : _episode->MissionConfigs) {
    const Ref plate =
        uiLevels.emplace_back(Instantiate(uiILevelTemplate, levelPlatesParent.Get()).GetComponent<UILevel>());
    // The missions in order need 0, 1, 3 and 5 stars, and so on; the max turns the first one's -1
    // into 0.
    const int starsToOpen = std::max(2 * mission - 1, 0);
    plate->Init(episodeIndex, mission++, ratingHandler.GetLevelRating(_episode->id, config.id), starsToOpen,
                episodeRating, locked);
  }
}

void UILevelSelectEpisode::RefreshStars() {
  const int episodeRating = _ratingHandler->GetEpisodeRating(_episode->id);
  const bool locked = _ratingHandler->IsEpisodeLocked(_episodeIndex);
  for (const Ref<UILevel>& plate : uiLevels) {
    // The plate's own index finds its mission, so the episode's list must keep its order after
    // Init.
    const MissionConfig& mission = _episode->MissionConfigs.at(plate->EpisodeLevelIndex);
    plate->RefreshRating(_ratingHandler->GetLevelRating(_episode->id, mission.id), episodeRating, locked);
  }
  ShowHeading(locked);
}

void UILevelSelectEpisode::ShowHeading(bool locked) {
  // Index 0 reads "CAMPAIGN 01". A lifted lock shows here at the next refresh.
  _title->text = locked ? "LOCKED" : fmt::format("CAMPAIGN {:02}", _episodeIndex + 1);
  _title->color = {1, 1, 1, locked ? 0.5f : 1};
  _picture->color = locked ? _lockedTint : Color::White();
}

} // namespace Ferrowin
