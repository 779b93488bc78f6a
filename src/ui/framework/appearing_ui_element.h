#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/graphic.h"
#include "ui/framework/ui_element_spawner.h"

namespace Ferrowin {

/// A floating text or picture: it appears, stays, disappears and reports that it is done, in game time.
/// Anchor it at its parent's bottom left.
class AppearingUIElement : public Component, public ISpawnableUIElement<AppearingUIElement> {
 public:
  enum class Action { Scale, Move, Fade };
  BOOST_DESCRIBE_NESTED_ENUM(Action, Scale, Move, Fade)

  void Init(Rect parentRect, const Canvas& canvas, Vec3 worldSpawnPosition, DoneCallback tweenDoneCallback,
            const std::optional<std::string>& appearingText) override;
  /// (0, 0) stands for the authored place.
  void Init(Rect parentRect, DoneCallback tweenDoneCallback, float spawnPositionXDecimal,
            float spawnPositionYDecimal, const std::optional<std::string>& appearingText) override;

  // These reach the last tween that was started.
  void ToggleTween() { tweener.TogglePause(); }
  void StopTween() { tweener.Kill(); }

 private:
  /// Where the actions of appearing or of disappearing lead.
  struct Phase {
    float scale;
    Vec2 positionDecimal;
    float fade;
    float duration;
    Ease ease;
  };

  void OnDisable() override;

  void InitializeElement(Vec2 position, const std::optional<std::string>& appearingText);
  Vec2 ConvertDecimalsToPosition(Vec2 decimals) const { return _parentRect.Size() * decimals; }
  Routine ControlLifespan(DoneCallback tweenDoneCallback);
  void Appear(Action action);
  void Disappear(Action action);
  Tween Play(Action action, const Phase& phase);

  Ref<Graphic> uiComponent;
  Ref<RectTransform> rectTransform;
  float appearDelay = 0;
  float lifeTimeBeforeDisappear = 1;
  Vec2 spawnPositionDecimal;
  std::vector<Action> appears, disappears;
  float appearDuration = 1, disappearDuration = 1;
  Ease appearEase = Ease::OutQuad, disappearEase = Ease::OutQuad;
  float appearFromScale = 0, appearToScale = 1, disappearToScale = 0;
  Vec2 appearToPositionDecimal, disappearToPositionDecimal;
  float appearFromFade = 0, appearToFade = 1, disappearToFade = 0;
  AUTHORED(AppearingUIElement, uiComponent, rectTransform, appearDelay, lifeTimeBeforeDisappear,
           spawnPositionDecimal, appears, disappears, appearDuration, disappearDuration, appearEase,
           disappearEase, appearFromScale, appearToScale, disappearToScale, appearToPositionDecimal,
           disappearToPositionDecimal, appearFromFade, appearToFade, disappearToFade)

  Tween tweener;
  Rect _parentRect;
};

} // namespace Ferrowin
