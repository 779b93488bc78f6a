#pragma once

#include "ui/framework/ui_screen.h"

namespace Ferrowin {

class RateGame;

/// The rating prompt between two missions, behind the route "rating".
class RatingScreen : public UIScreen {
 public:
  /// A prompt that has nothing to ask closes at once, or the game would stand still behind an empty screen.
  void Show() override;

 private:
  Ref<RateGame> rateGame;
  AUTHORED(RatingScreen, rateGame)
};

} // namespace Ferrowin
