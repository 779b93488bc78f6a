#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "services/rating/review_manager.h"

namespace Ferrowin {

/// Asks for stars. More than three lead to the store, fewer to a feedback form that is sent by mail. Whether
/// the game is rated, and when to ask, is kept in the device's preferences.
class RateGame : public Component {
 public:
  /// Shows the stars if the game is unrated and has been opened often enough.
  void Init(int gameOpenCounter);
  bool IsAsking() const { return Object().IsActiveSelf() && mainPanel->IsActiveSelf(); }

  void RateApplication(int rate);
  /// `OnRatingClosed` follows two seconds later, whichever way it leads.
  void AcceptRating();
  void RateLater();
  /// Closes the form once the server has taken the mail; after a failure the form stays.
  void SendMail();
  /// The game counts as rated from now on, whatever the argument.
  void CloseWindow(bool isRated);
  void ShowRateMarket();
  void ShowFeedBack();

  std::shared_ptr<ReviewManager> reviewManager = std::make_shared<ReviewManager>();

 private:
  Routine GetPlayReviewInfo();
  Routine AppReviewFlow(std::function<void()> onCompleted);
  int RemindAt() const;
  void ThankForRating();
  void OnMailFailed(const std::string& reason);

  int remindRating = 0; ///< The first opening at which to ask, and by how many "later" puts it off.
  std::vector<Ref<Button>> starButton; ///< A star's children are its lit look.
  Ref<SceneObject> mainPanel;
  Ref<SceneObject> ratingMarketPanel;
  Ref<SceneObject> feedBackPanel;
  Ref<Button> acceptButton;
  Ref<InputField> userMail;
  Ref<InputField> userMessage;
  Ref<Button> sendButton;
  Ref<SceneObject> sendFailedNotice;
  AUTHORED(RateGame, remindRating, starButton, mainPanel, ratingMarketPanel, feedBackPanel, acceptButton,
           userMail, userMessage, sendButton, sendFailedNotice)

  std::optional<PlayReviewInfo> _playReviewInfo;
  int ratedApp = 0;
};

} // namespace Ferrowin
