/*
 * Keeps the win screen waiting until the event bus brings either the rated result or a failure.
 * Show locks the buttons, clears the animation and sends OnStageWin. StartEndingSequence then runs
 * the animation, sets up the buttons and lets the coins fly, while ShowFailure puts up a notice
 * instead.
 */
#include "ui/screens/win_screen.h"

#include "backend/data/tutorial_config.h"
#include "backend/economy/rating_handler.h"
#include "core/device/localization_manager.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/level_manager.h"
#include "ui/framework/place_of_play.h"
#include "ui/framework/ui_controller.h"

namespace Ferrowin {

namespace {

// Short, so that the counter has counted up before the buttons come, and a pausing screen can hold the coins
// up.
constexpr float kCoinDelay = 0.5f;
constexpr float kCoinInterval = 0.04f;
constexpr float kCoinFlight = 0.5f;

} // namespace

REGISTER_TYPE(WinScreen);

void WinScreen::Show() {
  // The flag is set only once a bus was found, so a Show without one tries again the next time.
  // The handlers are connected before OnStageWin goes out below, so they are in place for its
  // answer.
  if (auto* bus =
          _initalized ? nullptr : FindService<IEventManager>("[WinScreen] Couldn't find event manager")) {
    _initalized = true;
    bus->Connect(this, HANDLER(WinScreen::StartEndingSequence));
    bus->Connect<OnLevelCompleteFailed>(this, HANDLER(WinScreen::ShowFailure));
  }
  UIScreen::Show();
  // Only StartEndingSequence unlocks these two; after a failure both stay locked.
  nextLevelButton->interactable = false;
  retryButton->interactable = false;
  waitingNotice->SetActive(true);
  failureNotice->SetActive(false);
  winScreenSequence->ClearScreen();
  TutorialConfig::InitTutorialConstraints(Object());
  Bus().Send(PlaceOfPlay::Current().As<OnStageWin>());
}

void WinScreen::StartEndingSequence(const OnLevelCompleteDataReceived& data) {
  waitingNotice->SetActive(false);
  winScreenSequence->StartRoutine(winScreenSequence->Sequence(data));
  SetUpNextButton();
  retryButton->interactable = true;
  // The buttons are set up before this return, so a win that pays nothing still unlocks them.
  if (data.Response.Money <= 0) return;
  UIController& router = *UIController::instance();
  router.StartTask(router.AddMoneyToInventory(coinSource, data.Response.Money, nullptr, kCoinFlight,
                                              kCoinInterval, kCoinDelay));
}

// An open next mission gives a working button, a locked one gives a dead button whose caption says
// why, and after the last mission the farewell takes the button's place.
void WinScreen::SetUpNextButton() {
  int episode = 0, mission = 0;
  const bool goesOn = LevelManager::instance()->GetNextMission(episode, mission);
  nextLevelButton->Object().SetActive(goesOn);
  farewell->SetActive(!goesOn);
  nextLevelButton->interactable = !IsNextLevelLocked();
  Ref(nextLevelButton->GetComponentInChildren<Label>())->text =
      nextLevelButton->interactable ? "NEXT LEVEL" : "NOT ENOUGH STARS";
}

void WinScreen::ShowFailure(const OnLevelCompleteFailed& failure) {
  waitingNotice->SetActive(false);
  failureNotice->SetActive(true);
  failureReason->text =
      failure.Cause.empty()
          ? Translate("Your result could not be saved. Check your connection and try again.")
          : Translate("Your result could not be saved.") + "\n" + Translate(failure.Cause);
}

bool WinScreen::IsNextLevelLocked() const {
  int episode = 0, mission = 0;
  if (!LevelManager::instance()->GetNextMission(episode, mission)) return true;
  const auto* ratings = FindService<RatingHandler>("[WinScreen] Couldn't find rating handler");
  // Without the ratings nothing shows that the mission is open, so it counts as locked.
  return !ratings || ratings->IsLevelLocked(episode, mission);
}

void WinScreen::RequestNextLevel() {
  OnLevelPlayRequest request;
  // Fills the indices straight into the request. That there is a next mission was settled by
  // SetUpNextButton, which hides the button otherwise.
  LevelManager::instance()->GetNextMission(request.EpisodeIndex, request.EpisodeLevelIndex);
  Bus().Send(request);
}

void WinScreen::OnClick(const std::string& id) {
  if (id == "next") RequestNextLevel();
  if (id == "retry") UIController::instance()->LeaveToRetry(*this);
  if (id == "menu") UIController::instance()->LeaveToMenu(*this);
}

} // namespace Ferrowin
