/*
 * Declares a screen that sets its progress display up anew at each Show and gets its button
 * presses by id through OnClick.
 */
#pragma once

#include "ui/framework/ui_screen.h"
#include "ui/hud/ui_stage_progression.h"

namespace Ferrowin {

/// Between two stages of a mission.
class StageEndScreen : public UIScreen {
 public:
  void Show() override;
  void OnClick(const std::string& id) override;
  void ShowStageCompletedSequence();
  void RequestNextStage();

 private:
  Ref<UIStageProgression> stagedProgressUi;
  AUTHORED(StageEndScreen, stagedProgressUi)
};

} // namespace Ferrowin
