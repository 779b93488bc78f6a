#include "services/rating/rate_game.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/services/settings.h"
#include "core/timing/utility_routine_builder.h"
#include "core/util/string_utils.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "engine/device/preferences.h"
#include "engine/scene/registry.h"
#include "services/rating/feedback_mail.h"

namespace Ferrowin {
namespace {

constexpr const char* kRemindKey = "remindRating";
constexpr const char* kRatedKey = "isAppRated";
constexpr int kMostStarsForFeedback = 3;
constexpr float kCloseSeconds = 2;

} // namespace

REGISTER_TYPE(RateGame, RateApplication, AcceptRating, RateLater, SendMail, CloseWindow);

void RateGame::Init(int gameOpenCounter) {
  const bool rated = Preferences::GetInt(kRatedKey) == 1;
  Log::Info("Game open: {}, remind rating: {}, is app rated: {}", gameOpenCounter, RemindAt(),
            StringUtils::BoolText(rated));
  RateApplication(0);
  acceptButton->SetInteractable(false);
  mainPanel->SetActive(gameOpenCounter >= RemindAt() && !rated);
  ratingMarketPanel->SetActive(false);
  feedBackPanel->SetActive(false);
  StartRoutine(GetPlayReviewInfo());
}

int RateGame::RemindAt() const { return Preferences::GetInt(kRemindKey, remindRating); }

Routine RateGame::GetPlayReviewInfo() {
  Log::Info("RateGame: Request App Review Flow");
  _playReviewInfo = co_await reviewManager->RequestReviewFlow();
  if (_playReviewInfo) {
    Log::Info("RateGame: Review Flow succesfully requested");
  } else {
    Log::Warn("RateGame: Couldn't request App Review Flow");
  }
}

void RateGame::RateApplication(int rate) {
  ratedApp = rate;
  if (rate >= 1) acceptButton->SetInteractable(true);
  for (int star = 0; star < std::ssize(starButton); ++star) {
    for (SceneObject* litLook : starButton[star]->Object().Children()) litLook->SetActive(star < rate);
  }
}

void RateGame::AcceptRating() {
  if (ratedApp > kMostStarsForFeedback) {
    ShowRateMarket();
  } else {
    ShowFeedBack();
  }
  // The parent keeps the time, since closing the prompt deactivates this object.
  UtilityRoutineBuilder::Duration(Object().Parent() ? *Object().Parent() : Object(), kCloseSeconds)
      .SetRealTime()
      .AddOnComplete([] { Bus().Send(OnRatingClosed{}); })
      .Run();
}

void RateGame::ShowRateMarket() {
  if (_playReviewInfo) {
    Log::Info("RateGame: Start App Review Flow");
    StartRoutine(AppReviewFlow([this] {
      Log::Info("RateGame: App reviewed succesfully");
      ThankForRating();
    }));
  } else {
    Log::Info("RateGame: Open Store");
    if (const std::string& store = Settings::Current().addresses.store; !store.empty())
      Platform::OpenAddress(store);
    ThankForRating();
  }
  mainPanel->SetActive(false);
}

Routine RateGame::AppReviewFlow(std::function<void()> onCompleted) {
  const bool reviewed = co_await reviewManager->LaunchReviewFlow(*_playReviewInfo);
  _playReviewInfo.reset();
  if (reviewed) {
    onCompleted();
  } else {
    Log::Error("RateGame: Error App Review Flow did not work");
  }
}

void RateGame::ThankForRating() {
  Preferences::SetInt(kRatedKey, 1);
  ratingMarketPanel->SetActive(true);
}

void RateGame::ShowFeedBack() {
  mainPanel->SetActive(false);
  feedBackPanel->SetActive(true);
}

void RateGame::RateLater() {
  Preferences::SetInt(kRemindKey, RemindAt() + remindRating);
  Object().SetActive(false);
  Bus().Send(OnRatingClosed{});
}

void RateGame::CloseWindow(bool) {
  Object().SetActive(false);
  Preferences::SetInt(kRatedKey, 1);
}

void RateGame::SendMail() {
  const Settings::Mail& mail = Settings::Current().mail;
  if (mail.host.empty() || mail.account.empty() || mail.recipient.empty()) {
    return OnMailFailed("the settings mail.host, mail.account and mail.recipient are not all set");
  }
  sendButton->SetInteractable(false);
  sendFailedNotice->SetActive(false);
  const Mail::Message message = FeedbackMail(userMail->text, userMessage->text, ratedApp);
  Mail::Send({mail.host, mail.port, mail.account, mail.password, mail.timeoutSeconds}, message, this,
             [this, message](const std::optional<std::string>& failure) {
               sendButton->SetInteractable(true);
               if (failure) return OnMailFailed(*failure);
               Log::Info("Mail send:\n{}", message.body);
               CloseWindow(false);
             });
}

void RateGame::OnMailFailed(const std::string& reason) {
  Log::Error("RateGame: The feedback mail was not sent: {}", reason);
  sendFailedNotice->SetActive(true);
}

} // namespace Ferrowin
