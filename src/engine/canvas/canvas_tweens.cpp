/*
 * Builds each tween from a getter and a setter for one property, and ties it to the object that
 * holds it. Both capture the component by reference, so it must still exist whenever they are
 * called.
 */
#include "engine/canvas/canvas_tweens.h"

namespace Engine::Tweens {
namespace {

template <class T>
Tween Drive(const Component& holder, T& field, T end, float seconds) {
  return To(
      holder.Object(), [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

} // namespace

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds) {
  return To(
      rect.Object(), [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, end, seconds);
}

Tween AnchoredMoveAxis(RectTransform& rect, int axis, float end, float seconds) {
  const auto set = [&rect, axis](float value) {
    // Reads the position afresh at each step and changes one axis, so tweens of x and y can run
    // together.
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return To(
      rect.Object(), [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, end, seconds);
}

Tween Resize(RectTransform& rect, Vec2 end, float seconds) {
  return To(
      rect.Object(), [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); },
      end, seconds);
}

// Writes the whole colour, alpha included, so it and a `Fade` of the same graphic would overwrite
// each other's alpha.
Tween Tint(Graphic& graphic, Color end, float seconds) { return Drive(graphic, graphic.color, end, seconds); }

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Drive(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return Drive(group, group.alpha, alpha, seconds);
}

} // namespace Engine::Tweens
