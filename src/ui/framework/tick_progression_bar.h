#pragma once

#include "engine/base/curve.h"
#include "engine/canvas/ui_image.h"

namespace Ferrowin {

struct ProgressTick : Component {
  Ref<UIImage> bg;
  Ref<UIImage> fg; ///< The lit tick, hidden until it pops.
  AUTHORED(ProgressTick, bg, fg)
};

/// A row of ticks between two icons.
class TickProgressionBar : public Component {
 public:
  void SetCompletedTicks(int count);
  void SetLeftIcon(std::shared_ptr<Sprite> sprite) { leftIcon->sprite = std::move(sprite); }
  void SetRightIcon(std::shared_ptr<Sprite> sprite) { rightIcon->sprite = std::move(sprite); }
  void PlayTickAnimation(int idx) { StartRoutine(Pop(ticks.at(idx))); }

 private:
  Routine Pop(Ref<ProgressTick> tick);

  float animDuration = 2;
  Color completedTick, uncompletedTick;
  Curve tickAnimation; // the scale over a pop, from 0 to 1
  Ref<UIImage> leftIcon, rightIcon;
  std::vector<Ref<ProgressTick>> ticks;
  AUTHORED(TickProgressionBar, animDuration, completedTick, uncompletedTick, tickAnimation, leftIcon,
           rightIcon, ticks)
};

/// Sets the object's scale to `base` times the curve, from 0 to 1 over that much game time.
Routine ScaleAlongCurve(Ref<SceneObject> object, Vec3 base, Curve curve, float seconds);

} // namespace Ferrowin
