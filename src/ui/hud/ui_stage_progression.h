#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"

namespace Ferrowin {

/// The number on a stage's icon.
class StageProgressIcon : public Component {
 public:
  void Init(int stage) { stageText->text = std::to_string(stage); }

 private:
  Ref<Label> stageText;
  AUTHORED(StageProgressIcon, stageText)
};

/// A bar of a mission's stages: an icon for each, over a fill that grows by a step for each one completed.
class UIStageProgression : public Component {
 public:
  /// The bar is invisible until the end of the frame, when its width is known. For one stage it stays hidden.
  void Init(int amount, int currentStageIndex);
  void UpdateStageIndicatorText(int currentStageIndex, int amount);
  /// Animates the step from the stage before to `currentStageIndex`, in game time.
  void CompleteStage(int currentStageIndex, bool completedStage, bool forceComplete);

 private:
  Routine LayOutFill(int stageIndex);
  Routine StepTo(int current, bool completedStage, bool forceComplete);
  void AppendFlash(UIImage& icon);

  Ref<RectTransform> progressPanel;
  Ref<RectTransform> fill;
  Color colorCompleted, colorCurrent, colorUncompleted;
  std::vector<Ref<UIImage>> stages;
  Ref<Label> stageIndicatorText;
  bool displayStageIndicator = true;
  Ref<CanvasGroup> canvasGroup;
  AUTHORED(UIStageProgression, progressPanel, fill, colorCompleted, colorCurrent, colorUncompleted, stages,
           stageIndicatorText, displayStageIndicator, canvasGroup)

  int stageAmount = 1;
  float fillStepValue = 0;
  Sequence step;
};

} // namespace Ferrowin
