#include "ui/screens/splash_loading_screen.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/events/game_events.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

// Long enough to be seen as an attempt, short enough not to keep a player waiting on a refusal.
constexpr double kShortestAttemptSeconds = 1;
constexpr float kFailurePunch = 0.12f;
constexpr float kFailurePunchSeconds = 0.4f;

} // namespace

REGISTER_TYPE(SplashLoadingScreen, Hide, TryAgain);

void SplashLoadingScreen::TryAgain() { Bus().Send(OnStartUpRetryRequest{}); }

void SplashLoadingScreen::OnStart() {
  // Any progress, the failure's own message included, comes before the failure itself.
  Bus().Connect<OnLoadingProgressChanged>(this, [this](const OnLoadingProgressChanged& progress) {
    OnProgress(progress.LoadingText, progress.Value);
  });
  Bus().Connect<OnStartUpFailed>(this, HANDLER(SplashLoadingScreen::OnFailed));
  Bus().Connect<OnHomeScreenIntialized>(this, HANDLER(SplashLoadingScreen::Hide));
  Bus().Connect<OnLevelPlayRequest>(this, HANDLER(SplashLoadingScreen::Hide));
  progressSlider->SetValue(0);
}

void SplashLoadingScreen::OnProgress(const std::string& caption, float value) {
  loadingText->text = caption;
  progressSlider->SetValue(value);
  if (tryAgainButton) tryAgainButton->SetActive(false);
  if (_trying && !_failing) return;
  CancelCalls();
  _trying = true;
  _failing = false;
  _attemptStarted = Time::RealNow();
  _attemptCaption = caption;
}

// The failure's message has just been shown; until the attempt has been seen, its own caption stands.
void SplashLoadingScreen::OnFailed() {
  const std::string failure = loadingText->text;
  const double shown = Time::RealNow() - _attemptStarted;
  if (!_trying || shown >= kShortestAttemptSeconds) return ShowFailure(failure);
  loadingText->text = _attemptCaption;
  _failing = true;
  CallLater(float(kShortestAttemptSeconds - shown), [this, failure] { ShowFailure(failure); });
}

void SplashLoadingScreen::ShowFailure(const std::string& caption) {
  _trying = _failing = false;
  loadingText->text = caption;
  Tweens::PunchScale(loadingText->Object(), Vec3(kFailurePunch), kFailurePunchSeconds).SetRealTime();
  if (tryAgainButton) tryAgainButton->SetActive(true);
}

} // namespace Ferrowin
