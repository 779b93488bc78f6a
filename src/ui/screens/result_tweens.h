#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/rect_transform.h"

namespace Ferrowin {

/// The moves that the win and lose screens share. Each ends in the layout that it started from.
namespace ResultTweens {

/// Stamps a banner down from four times its size, showing it as it starts.
Tween Stamp(SceneObject& banner);

/// The panel opens as a slit, the buttons slide down out of it, and then it opens fully. The buttons start
/// `lift` times their own height above its centre. The panel's parent is shown as this begins.
Sequence OpenPanel(RectTransform& panel, RectTransform& buttons, float lift);

} // namespace ResultTweens

} // namespace Ferrowin
