#pragma once

#include <string>

#include "engine/base/ref.h"

/// The records of the application's life, and those that only this game has use for.
namespace Ferrowin {

class Shooter;
class StateButtonBase;

struct OnLoadingProgressChanged {
  float Value = 0; ///< 0 to 1.
  std::string LoadingText;
};

/// Start-up could not load the account. It tries again by itself, and at once on an `OnStartUpRetryRequest`.
struct OnStartUpFailed {};
struct OnStartUpRetryRequest {};

struct OnAppPause {
  bool Paused = false; ///< False when the application comes back.
};
struct OnAppQuit {};

/// The hero has another weapon in hand.
struct OnShooterChanged {
  Ref<Ferrowin::Shooter> Shooter;
};
struct OnShooterStartAiming {
  Ref<Shooter> CurrentShooter;
};

struct OnStateButtonSelected {
  Ref<StateButtonBase> Button;
};

struct OnTutorialMarkedSeen {
  std::string TutorialId;
};

/// A debugging aid.
struct OnLoadAllEpisodes {};

} // namespace Ferrowin
