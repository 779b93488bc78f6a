#pragma once

#include "backend/client/function_records.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/win_screen_sequence.h"

namespace Ferrowin {

/// Shown, empty, when a mission is won. It comes to life when the server has rated the mission.
class WinScreen : public UIScreen {
 public:
  void Show() override;
  void OnClick(const std::string& id) override;

  void StartEndingSequence(const OnLevelCompleteDataReceived& data);
  /// Also true when there is no next mission.
  bool IsNextLevelLocked() const;
  void RequestNextLevel();

 private:
  void SetUpNextButton();
  void ShowFailure(const OnLevelCompleteFailed& failure);

  Ref<WinScreenSequence> winScreenSequence;
  Ref<Button> nextLevelButton;
  Ref<Button> retryButton;
  Ref<SceneObject> waitingNotice; ///< Until the server answers.
  Ref<SceneObject> farewell;      ///< In place of the next button, after the last mission.
  Ref<SceneObject> failureNotice; ///< Says that the result was not saved, and has buttons of its own.
  Ref<Label> failureReason;       ///< Why, in the notice.
  Ref<SceneObject> coinSource;    ///< Where the wallet's coins fly from.
  AUTHORED(WinScreen, winScreenSequence, nextLevelButton, retryButton, waitingNotice, farewell, failureNotice,
           failureReason, coinSource)

  bool _initalized = false;
};

} // namespace Ferrowin
