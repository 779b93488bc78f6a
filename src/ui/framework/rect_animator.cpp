/*
 * Runs one scale tween at a time and holds at most one callback, which the end of an exit or the
 * next entry releases.
 */
#include "ui/framework/rect_animator.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(RectAnimator, Enter);

void RectAnimator::Enter() {
  CancelRunningTween();
  // The exit that was just cut off will not finish, so its callback runs here.
  DoCallback();
  rectTransform->SetLocalScale(hideScale);
  runningTween = Tweens::Scale(*rectTransform, showScale, inDuration).SetEase(tweenIn);
}

void RectAnimator::Exit(std::function<void()> callback) {
  onFinished = std::move(callback);
  CancelRunningTween();
  rectTransform->SetLocalScale(showScale);
  runningTween = Tweens::Scale(*rectTransform, hideScale, outDuration).SetEase(tweenOut).OnComplete([this] {
    DoCallback();
  });
}

void RectAnimator::DoCallback() {
  // Emptied before the call, so the callback runs once and may itself start another exit.
  if (const auto callback = std::exchange(onFinished, nullptr)) callback();
}

} // namespace Ferrowin
