#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Scales a banner in and out, in game time.
class RectAnimator : public Component {
 public:
  /// A callback that is still waiting for its exit runs first.
  void Enter();
  /// `onFinished` takes the place of one that is still waiting.
  void Exit(std::function<void()> onFinished);
  void CancelRunningTween() { runningTween.Kill(); }
  void DoCallback();

 private:
  Ref<SceneObject> rectTransform;
  Ease tweenIn = Ease::OutBack;
  Ease tweenOut = Ease::InBack;
  float inDuration = 0.3f;
  float outDuration = 0.2f;
  Vec3 showScale{1};
  Vec3 hideScale{0};
  AUTHORED(RectAnimator, rectTransform, tweenIn, tweenOut, inDuration, outDuration, showScale, hideScale)

  Tween runningTween;
  std::function<void()> onFinished;
};

} // namespace Ferrowin
