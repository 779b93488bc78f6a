/*
 * Draws the bar of stages and animates its progress. Init sets icons and text at once but leaves
 * the fill to a routine, because the step's width comes from the laid-out panel. CompleteStage
 * lays out the fill for the stage before, then plays a sequence up to the new one.
 */
#include "ui/hud/ui_stage_progression.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(StageProgressIcon);
REGISTER_TYPE(UIStageProgression);

void UIStageProgression::Init(int amount, int currentStageIndex) {
  step.Complete(); // or its punch would leave an icon swollen
  canvasGroup->alpha = 0;
  stageAmount = amount;
  progressPanel->Object().SetActive(amount > 1);
  stageIndicatorText->Object().SetActive(amount > 1 && displayStageIndicator);
  // Icons beyond the amount are hidden. At index 1 of 3, icon 0 is completed, 1 is current and 2
  // is uncompleted.
  for (int i = 0; i < int(stages.size()); ++i) {
    UIImage& icon = *stages[i];
    icon.Object().SetActive(i < amount);
    icon.color = i < currentStageIndex    ? colorCompleted
                 : i == currentStageIndex ? colorCurrent
                                          : colorUncompleted;
    Ref(icon.GetComponent<StageProgressIcon>())->Init(i + 1);
  }
  UpdateStageIndicatorText(currentStageIndex, amount);
  StartRoutine(LayOutFill(currentStageIndex));
}

void UIStageProgression::UpdateStageIndicatorText(int currentStageIndex, int amount) {
  stageIndicatorText->text = fmt::format("Stage {}/{}", currentStageIndex + 1, amount);
}

void UIStageProgression::CompleteStage(int currentStageIndex, bool completedStage, bool forceComplete) {
  StartRoutine(StepTo(currentStageIndex, completedStage, forceComplete));
}

Routine UIStageProgression::LayOutFill(int stageIndex) {
  co_await EndOfFrame();
  // A panel 600 wide with three stages gives steps of 200, so stage index 2 starts with the fill
  // at 400.
  fillStepValue = progressPanel->Width() / float(stageAmount);
  fill->SetSizeDelta({fillStepValue * float(stageIndex), fill->SizeDelta().y});
  canvasGroup->alpha = 1;
}

Routine UIStageProgression::StepTo(int current, bool completedStage, bool forceComplete) {
  // A completed stage needs `current` to be at least 1 and to have an icon, or at() throws.
  co_await LayOutFill(current - 1);
  if (!completedStage) co_return;
  UIImage& previous = *stages.at(current - 1);
  step = Sequence(this);
  AppendFlash(previous);
  step.Append(Tweens::Tint(previous, colorCompleted, 0.2f));
  step.Append(Tweens::Resize(*fill, {fillStepValue * float(current), fill->SizeDelta().y}, 1));
  AppendFlash(*stages.at(current));
  if (forceComplete) step.Complete();
}

void UIStageProgression::AppendFlash(UIImage& icon) {
  // The tint takes no time, so the icon has the current colour before it is punched.
  step.Append(Tweens::Tint(icon, colorCurrent, 0))
      .Append(Tweens::PunchScale(icon.Object(), Vec3(1.1f), 0.4f, 2, 1));
}

} // namespace Ferrowin
