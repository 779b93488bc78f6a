/*
 * Scrolls by setting the content's anchored position. Drag events and the wheel move it directly,
 * within what `Range` allows or a little beyond. `OnAfterFrame` measures the speed while a drag
 * lasts, and afterwards uses it to let the content glide and pulls it back from beyond its ends.
 * `drag` tells these two phases apart.
 */
#include "engine/canvas/scroll_rect.h"

#include "engine/canvas/canvases.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr float kGlideDecay = 2.2f;   // per second
constexpr float kSpringRate = 14;     // per second
constexpr float kVelocityFollow = 20; // per second
constexpr float kRestSpeed = 4;       // units per second
constexpr float kOverDragShare = 0.35f;
constexpr float kWheelStep = 160; // units

// The share that is left after this frame of something that decays at `rate`. Being exponential,
// it gives the same result over a second at any frame rate.
float ShareAfterFrame(float rate) { return std::exp(-rate * Time::RealDelta()); }

} // namespace

REGISTER_TYPE(ScrollRect);

Rect ScrollRect::Range() const {
  const Rect view = Area();
  const Rect area = content->Area();
  const Vec2 pivot = Object().ToLocal(content->Object().Position());
  // Where the content would be with its lower left corner on the view's; the next line does the
  // same for the upper right. With the left edges together at 0, content 1000 wide in a view of
  // 400 ranges from -600 to 0. At 300 wide, `min` makes both ends 0, so it stays at the left.
  const Vec2 atBottomLeft = content->AnchoredPosition() + view.min - (pivot + area.min);
  const Vec2 atTopRight = content->AnchoredPosition() + view.max - (pivot + area.max);
  return {{std::min(atTopRight.x, atBottomLeft.x), atTopRight.y},
          {atBottomLeft.x, std::max(atTopRight.y, atBottomLeft.y)}};
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Rect range = Range();
  // The limit avoids a division by zero when the content has no room to move.
  return (range.max - content->AnchoredPosition()) / glm::max(range.Size(), 1e-3f);
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  // The range depends on the content's size, so a pending layout has to be done first.
  Canvases::RebuildLayout(content->Object());
  content->SetAnchoredPosition(PointIn(Range(), 1.f - value));
  StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  // Starts from the press, not from where the drag was recognised, so the content stays under the
  // finger.
  drag = {Object().ToLocal({event.pressPosition, 0}), content->AnchoredPosition(),
          content->AnchoredPosition()};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!drag) return;
  const Vec2 wanted = drag->contentStart + Vec2(Object().ToLocal({event.position, 0})) - drag->pointerStart;
  const Rect range = Range();
  // Beyond an end the content follows at 0.35 of the way: 100 units too far show as 35. As
  // `wanted` is counted from the start of the drag, this doesn't build up from event to event.
  const Vec2 resisted = Lerp(glm::clamp(wanted, range.min, range.max), wanted, kOverDragShare);
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), resisted, Axes()));
}

bool ScrollRect::OnWheel(const PointerEvent& event) {
  // The wheel belongs to a list rather than to a row inside it.
  if (!content || (!vertical && (!horizontal || ReceiverOf<IWheelHandler>(Object().Parent())))) return false;
  const Rect range = Range();
  // Turning away from the user moves the content down, which shows what is above.
  const Vec2 step = event.wheel * kWheelStep * (vertical ? Vec2(0, -1) : Vec2(1, 0));
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition(glm::mix(position, glm::clamp(position + step, range.min, range.max), Axes()));
  StopMovement();
  return true;
}

void ScrollRect::OnDisable() {
  drag.reset();
  StopMovement();
}

void ScrollRect::OnAfterFrame() {
  if (!content || Time::RealDelta() <= 0) return;
  Vec2 position = content->AnchoredPosition();
  if (drag) {
    const Vec2 moved = position - std::exchange(drag->lastPosition, position);
    // Blends the measured speed with the earlier one, so a single uneven frame doesn't decide the
    // fling, and holding still before the release lets the speed fade.
    velocity = Lerp(moved / Time::RealDelta(), velocity, ShareAfterFrame(kVelocityFollow));
    return;
  }
  if (!inertia || glm::length(velocity) < kRestSpeed) StopMovement();
  position += velocity * Time::RealDelta();
  const Rect range = Range();
  const Vec2 beyond = (position - glm::clamp(position, range.min, range.max)) * Axes();
  // Past an end the speed decays at 28 per second instead of 2.2, so a fling doesn't carry far
  // outside.
  velocity *= Axes() * ShareAfterFrame(glm::length(beyond) > 0.5f ? 2 * kSpringRate : kGlideDecay);
  // At 60 frames per second the spring takes back about 21% of the excess in each frame, with or
  // without inertia.
  content->SetAnchoredPosition(position - beyond * (1 - ShareAfterFrame(kSpringRate)));
}

} // namespace Engine
