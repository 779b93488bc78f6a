/*
 * Marks the won stage on the progress display and announces the win as soon as the screen is
 * shown. After that it only waits for a button's id, which either starts the next stage or leaves
 * to the menu.
 */
#include "ui/screens/stage_end_screen.h"

#include "core/events/event_manager.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/level_manager.h"
#include "ui/framework/place_of_play.h"
#include "ui/framework/ui_controller.h"

namespace Ferrowin {

REGISTER_TYPE(StageEndScreen);

void StageEndScreen::Show() {
  UIScreen::Show();
  ShowStageCompletedSequence();
}

void StageEndScreen::ShowStageCompletedSequence() {
  const PlaceOfPlay place = PlaceOfPlay::Current();
  stagedProgressUi->Init(place.stageCount, place.stage);
  // With place.stage at 1, the display is set up at 1 and then completes 2.
  stagedProgressUi->CompleteStage(place.stage + 1, true, false);
  Bus().Send(place.As<OnStageWin>());
}

void StageEndScreen::OnClick(const std::string& id) {
  if (id == "next") RequestNextStage();
  if (id == "menu") UIController::instance()->LeaveToMenu(*this);
}

void StageEndScreen::RequestNextStage() {
  Bus().SendEnum(FerrowinEvents::ON_NEXT_STAGE_REQUEST);
  LevelManager::instance()->InitializeNextStage();
  UIController::instance()->PopView();
}

} // namespace Ferrowin
