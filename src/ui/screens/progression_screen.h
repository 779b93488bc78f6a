#pragma once

#include "engine/canvas/label.h"
#include "ui/framework/tick_progression_bar.h"
#include "ui/framework/ui_screen.h"

namespace Ferrowin {

/// Progress through an episode as a bar of ticks, and towards a reward as a fill. Its caller runs the steps.
class ProgressionScreen : public UIScreen {
 public:
  void Show() override;
  void Hide() override;
  void OnClick(const std::string& id) override;

  /// Scales the reward in.
  Routine RewardRoutine();
  /// After real seconds.
  Routine DelayedObjectActivation(Ref<SceneObject> object, float delay);
  void SetVanityProgression(float fill);

 private:
  Ref<SceneObject> episodeProgressionView;
  Ref<TickProgressionBar> episodeProgression;
  Ref<SceneObject> progressionVanityView;
  Ref<UIImage> progressionFill;
  Ref<Label> progressionPercentage;
  Ref<SceneObject> rewardPopUp, unlockedReward, rewardButtons;
  float rewardDuration = 2;
  float rewardPostDelay = 1;
  Curve rewardAnimation;
  AUTHORED(ProgressionScreen, episodeProgressionView, episodeProgression, progressionVanityView,
           progressionFill, progressionPercentage, rewardPopUp, unlockedReward, rewardButtons, rewardDuration,
           rewardPostDelay, rewardAnimation)
};

} // namespace Ferrowin
