#include "ui/screens/rating_screen.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/base/background.h"
#include "engine/scene/registry.h"
#include "services/rating/rate_game.h"

namespace Ferrowin {

REGISTER_TYPE(RatingScreen);

void RatingScreen::Show() {
  UIScreen::Show();
  rateGame->Object().SetActive(true);
  rateGame->Init(0);
  // A frame later, since the router has yet to put this screen on its stack.
  if (!rateGame->IsAsking()) Background::Defer(this, [] { Bus().Send(OnRatingClosed{}); });
}

} // namespace Ferrowin
