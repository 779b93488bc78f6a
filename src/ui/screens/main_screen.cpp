/*
 * Opens the main menu and routes its clicks. Showing it also asks for the stage's start, once the
 * frame has ended. "play" pops the screen for good, while a routed id hides it and pushes the view
 * of the same name.
 */
#include "ui/screens/main_screen.h"

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "ui/framework/ui_controller.h"

namespace Ferrowin {

REGISTER_TYPE(MainScreen);

void MainScreen::Show() {
  UIScreen::Show();
  EventMgr->Send(OnBackgroundFade{false});
  StartRoutine(ShowTutorialWithDelay());
}

Routine MainScreen::ShowTutorialWithDelay() {
  co_await EndOfFrame();
  EventMgr->SendEnum(FerrowinEvents::ON_START_REQUESTED);
}

void MainScreen::OnClick(const std::string& id) {
  if (id == "play") {
    EventMgr->Send(OnBackgroundFade{false});
    UIController::instance()->PopView();
  } else if (id == "settings" || id == "weapons" || id == "inventory") {
    Hide(); // it stays on the stack, and comes back when the other screen is popped
    EventMgr->Send(OnBackgroundFade{true});
    UIController::instance()->PushView(id);
  } else if (id != "skins") {
    // "skins" is left out of this message and does nothing.
    Log::Info("UI Screen not implemented: {}", id);
  }
}

} // namespace Ferrowin
