/*
 * Builds the list of campaigns and announces each showing of the page. Show has the list built on
 * its first call and then sends ON_LEVEL_SELECT_SHOWN, which the blocks answer by refreshing their
 * stars. The blocks connect while they are built, so an event sent before Init would miss them on
 * the first showing.
 */
#include "ui/menus/levels/level_select_screen.h"

#include "backend/economy/rating_handler.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/level_manager.h"
#include "ui/menus/levels/ui_level_select_episode.h"

namespace Ferrowin {

REGISTER_TYPE(UILevelSelectEpisodes);
REGISTER_TYPE(LevelSelectScreen);

void UILevelSelectEpisodes::Init() {
  const auto& ratings = RequireService<RatingHandler>();
  const Episodes& episodes = LevelManager::instance()->episodes;
  for (int i = 0; i < int(episodes.size()); ++i) {
    Ref(Instantiate(uiEpisodeSelectTemplate, &Object()).GetComponent<UILevelSelectEpisode>())
        ->Init(i, episodes[i], ratings);
  }
  const float pitch = Ref(GetComponent<VerticalLayoutGroup>())->spacing +
                      RectTransform::AreaOf(*uiEpisodeSelectTemplate).Height();
  auto& rect = Object().GetOrAddComponent<RectTransform>();
  // Blocks 300 high with a spacing of 20 have a pitch of 320, so four episodes make the column
  // 1280 high.
  rect.SetSizeDelta({rect.SizeDelta().x, pitch * float(episodes.size())});
  if (!episodes.empty()) SnapTo(*Object().Children().front());
}

void UILevelSelectEpisodes::SnapTo(const SceneObject& target) {
  // The positions read below are only right once the new blocks have been laid out.
  Canvases::RebuildLayout(_content->Object());
  const SceneObject& view = _scrollRect->Object();
  _content->SetAnchoredPosition(view.ToLocal(_content->Object().Position()) -
                                view.ToLocal(target.Position()));
}

void LevelSelectScreen::Show() {
  UIScreen::Show();
  Init();
  Bus().SendEnum(FerrowinEvents::ON_LEVEL_SELECT_SHOWN);
}

void LevelSelectScreen::Init() {
  if (!std::exchange(isInitialized, true)) _uiLevelSelectEpisodes->Init();
}

} // namespace Ferrowin
