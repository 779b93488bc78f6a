#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/graphic.h"

/// Tweens of things on a canvas. Each belongs to the object that it changes.
namespace Engine::Tweens {

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds);
/// Along one axis: 0 for x, 1 for y.
Tween AnchoredMoveAxis(RectTransform& rect, int axis, float end, float seconds);
/// To a `SizeDelta`.
Tween Resize(RectTransform& rect, Vec2 end, float seconds);
Tween Tint(Graphic& graphic, Color end, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);

} // namespace Engine::Tweens
