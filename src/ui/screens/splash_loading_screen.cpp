#include "ui/screens/splash_loading_screen.h"

#include "core/device/localization_manager.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/events/game_events.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(SplashLoadingScreen, Hide);

void SplashLoadingScreen::OnStart() {
  Bus().Connect<OnLoadingProgressChanged>(this, [this](const OnLoadingProgressChanged& progress) {
    loadingText->text = Translate(progress.LoadingText);
    progressSlider->SetValue(progress.Value);
  });
  Bus().Connect<OnHomeScreenIntialized>(this, HANDLER(SplashLoadingScreen::Hide));
  Bus().Connect<OnLevelPlayRequest>(this, HANDLER(SplashLoadingScreen::Hide));
  progressSlider->SetValue(0);
}

} // namespace Ferrowin
