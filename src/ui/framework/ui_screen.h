#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Ferrowin {

class TimeHandle;

/// The base of every screen and popup: shows and hides its object, and can hold the game still meanwhile.
class UIScreen : public Component {
 public:
  /// Announces the screen, and only then activates its object. It doesn't ask whether it is shown already.
  virtual void Show();
  virtual void Hide();
  /// Content binds each button to this, with an id.
  virtual void OnClick(const std::string& /*id*/) {}

  bool IsVisible() const { return Object().IsActiveSelf(); }

  /// Raised by `Hide` when the screen was to be seen.
  Event<> OnScreenHidden;

 protected:
  void OnDestroy() override;

 private:
  void ReleaseTime(float ease);

  bool pauseGame = true;
  float pauseEase = 0.25f; // the real seconds that the game takes to stop
  AUTHORED(UIScreen, pauseGame, pauseEase)

  std::shared_ptr<TimeHandle> pauseHandle;
};

} // namespace Ferrowin
