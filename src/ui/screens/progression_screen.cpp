/*
 * Shows the episode's progress first and offers the reward's steps as routines. Show hides
 * whatever an earlier run revealed, and Hide stops the component's routines before the screen
 * goes.
 */
#include "ui/screens/progression_screen.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/timing/time.h"

namespace Ferrowin {

REGISTER_TYPE(ProgressionScreen, SetVanityProgression);

void ProgressionScreen::Show() {
  UIScreen::Show();
  for (const Ref<SceneObject>& later : {rewardPopUp, unlockedReward, progressionVanityView})
    later->SetActive(false);
  episodeProgressionView->SetActive(true);
}

void ProgressionScreen::Hide() {
  StopAllRoutines();
  UIScreen::Hide();
}

void ProgressionScreen::OnClick(const std::string& id) {
  Log::Info("{}-Progression OnClick: {}", Time::FrameCount(), id);
}

Routine ProgressionScreen::RewardRoutine() {
  unlockedReward->SetActive(true);
  rewardButtons->SetActive(false);
  co_await ScaleAlongCurve(unlockedReward, Vec3(1), rewardAnimation, rewardDuration);
  co_await Seconds(rewardPostDelay);
}

Routine ProgressionScreen::DelayedObjectActivation(Ref<SceneObject> object, float delay) {
  // Real time keeps this delay running while game time is paused.
  co_await RealSeconds(delay);
  object->SetActive(true);
}

// Takes a fraction of one: 0.125 makes 12.5 and shows as 12%, 0.375 makes 37.5 and shows as 38%.
void ProgressionScreen::SetVanityProgression(float fill) {
  progressionFill->fillAmount = fill;
  progressionPercentage->text = fmt::format("{0}%", std::lrint(fill * 100)); // halves go to the even number
}

} // namespace Ferrowin
