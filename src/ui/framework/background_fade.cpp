/*
 * Tints the image up from clear on each enable and clears it on disable.
 */
#include "ui/framework/background_fade.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

REGISTER_TYPE(BackgroundFade);

void BackgroundFade::OnEnable() {
  // The authored colour is read once, before the first clear; a later read would find a
  // transparent one.
  if (!_background) {
    _background = GetComponent<UIImage>();
    shownColor = _background->color;
  }
  _background->color = Color::Clear();
  fade = Tweens::Tint(*_background, shownColor, kFadeSeconds);
}

void BackgroundFade::OnDisable() {
  fade.Kill();
  if (_background) _background->color = Color::Clear();
}

} // namespace Ferrowin
