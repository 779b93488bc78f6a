#pragma once

#include "backend/data/episode_config.h"
#include "ui/menus/levels/ui_level.h"

namespace Ferrowin {

class RatingHandler;

/// One campaign's block in the level select: its title and a plate for each mission.
class UILevelSelectEpisode : public Component {
 public:
  void Init(int episodeIndex, std::shared_ptr<EpisodeConfig> episode, const RatingHandler& ratingHandler);
  void RefreshStars();

 private:
  void ShowHeading(bool locked);

  Template uiILevelTemplate;
  Ref<SceneObject> levelPlatesParent;
  Ref<Label> _title;
  Ref<UIImage> _picture; ///< Shows "ui/episode_" + the episode's id.
  Color _lockedTint;
  AUTHORED(UILevelSelectEpisode, uiILevelTemplate, levelPlatesParent, _title, _picture, _lockedTint)

  std::shared_ptr<EpisodeConfig> _episode;
  const RatingHandler* _ratingHandler = nullptr;
  std::vector<Ref<UILevel>> uiLevels;
  int _episodeIndex = 0;
};

} // namespace Ferrowin
