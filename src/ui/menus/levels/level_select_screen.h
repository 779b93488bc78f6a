#pragma once

#include "engine/canvas/scroll_rect.h"
#include "ui/framework/ui_screen.h"

namespace Ferrowin {

/// The list of campaigns, on an object that lays its children out in a column.
class UILevelSelectEpisodes : public Component {
 public:
  /// Builds a block for each episode.
  void Init();
  void SnapTo(const SceneObject& target);

 private:
  Template uiEpisodeSelectTemplate;
  Ref<RectTransform> _content;
  Ref<ScrollRect> _scrollRect;
  AUTHORED(UILevelSelectEpisodes, uiEpisodeSelectTemplate, _content, _scrollRect)
};

/// The menu's page of missions. Its list is built once and refreshed at every showing.
class LevelSelectScreen : public UIScreen {
 public:
  void Show() override;
  void Init();

 private:
  Ref<UILevelSelectEpisodes> _uiLevelSelectEpisodes;
  AUTHORED(LevelSelectScreen, _uiLevelSelectEpisodes)

  bool isInitialized = false;
};

} // namespace Ferrowin
