/*
 * Runs a UI element through one life: it is placed, appears, stays, disappears and reports that it
 * is done. Either `Init` sets the starting state and then starts the `ControlLifespan` routine,
 * which plays the authored actions in order. Disabling the element kills its tweens, so it can be
 * initialized again from a clean state.
 */
#include "ui/framework/appearing_ui_element.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(AppearingUIElement, ToggleTween, StopTween);

void AppearingUIElement::Init(Rect parentRect, const Canvas& canvas, Vec3 worldSpawnPosition,
                              DoneCallback tweenDoneCallback,
                              const std::optional<std::string>& appearingText) {
  _parentRect = parentRect;
  const Vec2 pixel = Ref(canvas.WorldCamera())->WorldToScreenPoint(worldSpawnPosition);
  // Dividing by the scale factor turns screen pixels into canvas units.
  InitializeElement(pixel / canvas.ScaleFactor(), appearingText);
  StartRoutine(ControlLifespan(std::move(tweenDoneCallback)));
}

void AppearingUIElement::Init(Rect parentRect, DoneCallback tweenDoneCallback, float spawnPositionXDecimal,
                              float spawnPositionYDecimal, const std::optional<std::string>& appearingText) {
  _parentRect = parentRect;
  const Vec2 decimals(spawnPositionXDecimal, spawnPositionYDecimal);
  // Exactly (0, 0) stands for "not given" and selects the authored position.
  InitializeElement(ConvertDecimalsToPosition(decimals == Vec2(0) ? spawnPositionDecimal : decimals),
                    appearingText);
  StartRoutine(ControlLifespan(std::move(tweenDoneCallback)));
}

// Every tween ends here, not just the last, or it would go on in the element's next life.
void AppearingUIElement::OnDisable() {
  Tweens::KillAll(Object());
  if (uiComponent) Tweens::KillAll(uiComponent->Object());
}

void AppearingUIElement::InitializeElement(Vec2 position, const std::optional<std::string>& appearingText) {
  const auto appearsBy = [this](Action action) { return std::ranges::count(appears, action) > 0; };
  rectTransform->SetAnchoredPosition(position);
  // Without a matching action the element starts at full scale and opacity, which also clears what
  // an earlier life left behind.
  Object().SetLocalScale(Vec3(appearsBy(Action::Scale) ? appearFromScale : 1));
  uiComponent->color.a = appearsBy(Action::Fade) ? appearFromFade : 1;
  // Without a text, or on a component that is not a label, the existing content stays.
  if (auto* label = dynamic_cast<Label*>(uiComponent.Get()); label && appearingText)
    label->text = *appearingText;
}

Routine AppearingUIElement::ControlLifespan(DoneCallback tweenDoneCallback) {
  co_await Seconds(appearDelay);
  // The actions start together, so their duration is waited for once. With a delay of 1, phases of
  // 0.5 and a lifetime of 2, the callback comes after about 4 seconds; an empty list skips its
  // phase's wait.
  for (const Action action : appears) Appear(action);
  if (!appears.empty()) co_await Seconds(appearDuration);
  co_await Seconds(lifeTimeBeforeDisappear);
  for (const Action action : disappears) Disappear(action);
  if (!disappears.empty()) co_await Seconds(disappearDuration);
  // Kept last, so nothing here touches the element after its owner has been told.
  if (tweenDoneCallback) tweenDoneCallback(*this);
}

void AppearingUIElement::Appear(Action action) {
  tweener = Play(action, {appearToScale, appearToPositionDecimal, appearToFade, appearDuration, appearEase});
}

void AppearingUIElement::Disappear(Action action) {
  tweener = Play(action, {disappearToScale, disappearToPositionDecimal, disappearToFade, disappearDuration,
                          disappearEase});
}

Tween AppearingUIElement::Play(Action action, const Phase& phase) {
  if (action == Action::Scale)
    return Tweens::Scale(Object(), phase.scale, phase.duration).SetEase(phase.ease);
  if (action == Action::Fade)
    return Tweens::Fade(*uiComponent, phase.fade, phase.duration).SetEase(phase.ease);
  // Any action other than a scale or a fade is played as a move.
  return Tweens::AnchoredMove(*rectTransform, ConvertDecimalsToPosition(phase.positionDecimal),
                              phase.duration)
      .SetEase(phase.ease);
}

} // namespace Ferrowin
