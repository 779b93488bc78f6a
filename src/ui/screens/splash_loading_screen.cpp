#include "ui/screens/splash_loading_screen.h"

#include "core/device/localization_manager.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/events/game_events.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(SplashLoadingScreen, Hide, TryAgain);

void SplashLoadingScreen::TryAgain() { Bus().Send(OnStartUpRetryRequest{}); }

void SplashLoadingScreen::OnStart() {
  // Any progress, the failure's own message included, comes before the failure itself.
  Bus().Connect<OnLoadingProgressChanged>(this, [this](const OnLoadingProgressChanged& progress) {
    loadingText->text = Translate(progress.LoadingText);
    progressSlider->SetValue(progress.Value);
    if (tryAgainButton) tryAgainButton->SetActive(false);
  });
  Bus().Connect<OnStartUpFailed>(this, [this](const OnStartUpFailed&) {
    if (tryAgainButton) tryAgainButton->SetActive(true);
  });
  Bus().Connect<OnHomeScreenIntialized>(this, HANDLER(SplashLoadingScreen::Hide));
  Bus().Connect<OnLevelPlayRequest>(this, HANDLER(SplashLoadingScreen::Hide));
  progressSlider->SetValue(0);
}

} // namespace Ferrowin
