#pragma once

#include "core/events/framework_events.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "ui/hud/ui_stage_progression.h"

namespace Ferrowin {

/// The mission's labels, stage bar and settings button, and the hints of a mission's start. Its object must
/// not be active before the first mission has loaded.
class HUDController : public Component {
 public:
  void OnLevelLoaded(const Ferrowin::OnLevelLoaded& data);
  void InitStageProgress();
  void UpdateLevelInformation();
  void DisplaySettings();
  void ShowAimTutorial();
  void ShowWeaponSelectionTutorial();

 private:
  void OnCreate() override;

  Ref<Button> settingsButton;
  Ref<Label> episode;
  Ref<Label> level;
  Ref<UIStageProgression> stagedProgressUi;
  AUTHORED(HUDController, settingsButton, episode, level, stagedProgressUi)
};

} // namespace Ferrowin
