#pragma once

#include "engine/canvas/label.h"
#include "engine/views/ui_button.h"

namespace Ferrowin {

/// A mission's plate. An open one plays the mission, and a closed one shakes.
class UILevel : public Component {
 public:
  /// Its stars appear with the first `RefreshRating`. The object is named "Mission1-1" and so on.
  void Init(int episodeIndex, int episodeLevelIndex, int rating, int unlockRating, int episodeRating,
            bool locked);
  void RefreshRating(int rating, int episodeRating, bool locked);
  void DoUnlockAnimation();
  void OnButtonClicked();

  int EpisodeIndex = 0;
  int EpisodeLevelIndex = 0;

 private:
  void ShowState(int rating, int episodeRating, bool locked);
  void Shake();

  Ref<Label> _title, _titleInactive;
  Ref<Label> _starsRequired;
  Ref<SceneObject> _activePlate, _inactivePlate;
  std::shared_ptr<Sprite> _levelNotPlayed, _levelPassed;
  Ref<UIImage> _activeLevelImage;
  Ref<UIButton> _button; ///< The object's own, when unset.
  std::vector<Ref<SceneObject>> stars;
  AUTHORED(UILevel, _title, _titleInactive, _starsRequired, _activePlate, _inactivePlate, _levelNotPlayed,
           _levelPassed, _activeLevelImage, _button, stars)

  int _unlockRating = 0;
  bool _locked = false;
  bool _animating = false;
};

} // namespace Ferrowin
