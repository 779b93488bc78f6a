/*
 * Shows one mission's plate and answers its taps. Init sets what stays fixed, and both it and
 * RefreshRating end in ShowState, which works out whether the plate is locked. A tap goes by that
 * result: an open plate sends OnLevelPlayRequest, and a locked one shakes, ignoring taps until it
 * is still.
 */
#include "ui/menus/levels/ui_level.h"

#include <fmt/core.h>

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 10;
constexpr float kShakeSwings = 10;

} // namespace

REGISTER_TYPE(UILevel, DoUnlockAnimation);

void UILevel::Init(int episodeIndex, int episodeLevelIndex, int rating, int unlockRating, int episodeRating,
                   bool locked) {
  // Filling the field here also keeps a later Init from binding the press twice.
  if (!_button) {
    _button = GetComponent<UIButton>();
    _button->clicked.Add(this, &UILevel::OnButtonClicked);
  }
  EpisodeIndex = episodeIndex;
  EpisodeLevelIndex = episodeLevelIndex;
  Object().name = fmt::format("Mission{}-{}", episodeIndex + 1, episodeLevelIndex + 1);
  _title->text = _titleInactive->text = std::to_string(episodeLevelIndex + 1);
  _unlockRating = unlockRating;
  for (const auto& star : stars) star->SetActive(false);
  ShowState(rating, episodeRating, locked);
}

void UILevel::RefreshRating(int rating, int episodeRating, bool locked) {
  // A rating above the number of stars lights them all. Stars are only switched on here; Init is
  // what clears them.
  for (int star = 0; star < std::min(rating, int(stars.size())); ++star) stars[star]->SetActive(true);
  ShowState(rating, episodeRating, locked);
}

void UILevel::ShowState(int rating, int episodeRating, bool locked) {
  // A plate that needs 3 stars is locked at 2 and opens at 3, unless the whole episode is locked.
  // The old value is kept to play the animation only on the change from locked to open.
  const bool wasLocked = std::exchange(_locked, locked || episodeRating < _unlockRating);
  // A locked plate stays pressable too, since its tap has to reach Shake.
  _button->interactable = true;
  _starsRequired->text = fmt::format("{0}/{1}", episodeRating, _unlockRating);
  _activePlate->SetActive(!_locked);
  _inactivePlate->SetActive(_locked);
  _activeLevelImage->sprite = rating > 0 ? _levelPassed : _levelNotPlayed;
  if (wasLocked && !_locked) DoUnlockAnimation();
}

void UILevel::DoUnlockAnimation() {
  Sequence(this)
      .AppendInterval(0.5f)
      .Append(Tweens::Scale(Object(), 1.1f, 0.25f))
      .Append(Tweens::PunchScale(Object(), Vec3(0.1f), 0.5f))
      .Append(Tweens::Scale(Object(), Object().LocalScale(), 0.25f));
}

void UILevel::OnButtonClicked() {
  if (_animating) return;
  if (_locked) return Shake();
  Bus().Send(OnLevelPlayRequest{EpisodeIndex, EpisodeLevelIndex});
}

void UILevel::Shake() {
  _button->clickBehaviourEnabled = false;
  _animating = true;
  const auto swing = [this](float t) {
    // Ten half-waves that fade out: at t = 0.05 the angle is 10 * 0.95 * 1 = 9.5 degrees, and at t
    // = 1 it is 0, which leaves the plate upright.
    Object().SetLocalRotation(Euler(0, 0, kShakeDegrees * (1 - t) * std::sin(t * kShakeSwings * kPi)));
  };
  Tweens::Custom(this, kShakeSeconds, swing).SetEase(Ease::Linear).OnComplete([this] { _animating = false; });
}

} // namespace Ferrowin
