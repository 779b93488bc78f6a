/*
 * Builds the tweens that reveal a result's banner and panel. Both functions read the resting
 * layout when called, so a call during an unfinished run would take a halfway state for the final
 * one.
 */
#include "ui/screens/result_tweens.h"

#include <cmath>

#include "engine/canvas/canvas_tweens.h"

namespace Ferrowin {

namespace {

constexpr float kSlitHeight = 18;

} // namespace

Tween ResultTweens::Stamp(SceneObject& banner) {
  const Vec3 scale = banner.LocalScale();
  banner.SetLocalScale(4.f * scale);
  // Starts slowly and ends fast: at t = 0.6 the ease gives 0.2, so the banner is still 3.4 times
  // its size.
  const auto show = [&banner] { banner.SetActive(true); };
  // A skip runs no start callback.
  return Tweens::Scale(banner, scale, 0.5f)
      .SetEase([](float t) { return 1 - std::sqrt(1 - Clamp01(t * t)); })
      .OnStart(show)
      .OnComplete(show);
}

Sequence ResultTweens::OpenPanel(RectTransform& panel, RectTransform& buttons, float lift) {
  const Vec2 size = panel.SizeDelta();
  const Vec2 rest = buttons.AnchoredPosition();
  const Vec3 above(0, lift * ScreenBounds(buttons.Object()).Height(), 0);
  // The steps of no length set the starting layout when the sequence plays, and each object is
  // shown only once it is in place.
  return Sequence(panel)
      .Append(Tweens::Resize(panel, {0, kSlitHeight}, 0).OnComplete([&panel] {
        panel.Object().Parent()->SetActive(true);
      }))
      .Append(Tweens::Move(buttons.Object(), panel.Object().Position() + above, 0).OnComplete([&buttons] {
        buttons.Object().SetActive(true);
      }))
      .Append(Tweens::Resize(panel, {size.x, kSlitHeight}, 0.5f))
      .AppendInterval(0.25f)
      .Append(Tweens::AnchoredMove(buttons, rest, 0.5f))
      .Append(Tweens::Resize(panel, size, 0.25f))
      .AppendInterval(0.25f);
}

} // namespace Ferrowin
