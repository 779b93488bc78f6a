#include "ui/framework/ui_screen.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/timing/time_manager.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"

namespace Ferrowin {

namespace {

constexpr float kResumeEase = 0.2f;

} // namespace

REGISTER_TYPE(UIScreen, Show, Hide, OnClick);

void UIScreen::Show() {
  Bus().Send(OnShowScreen{this});
  Object().SetActive(true);
  if (!pauseGame) return;
  if (FWGame::current()) FWGame::current()->PauseGame();
  // A screen that is shown again keeps its hold; a new one would let the game run while it eased in.
  if (!pauseHandle || pauseHandle->IsReleased()) pauseHandle = TimeManager::PauseGame(pauseEase);
}

void UIScreen::Hide() {
  if (pauseGame && FWGame::current()) FWGame::current()->ResumeGame();
  ReleaseTime(kResumeEase);
  const bool wasActive = Object().IsActive();
  Object().SetActive(false);
  if (wasActive) OnScreenHidden();
}

void UIScreen::OnDestroy() {
  if (FWGame::current()) FWGame::current()->ResumeGame();
  ReleaseTime(0);
}

void UIScreen::ReleaseTime(float ease) {
  if (pauseHandle) pauseHandle->EaseOut(ease);
}

} // namespace Ferrowin
