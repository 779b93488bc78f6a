#pragma once

#include "drive/driver.h"
#include "engine/base/value.h"

namespace Drive {

struct StageAddress {
  int episode = 0;
  int mission = 0;
  int stage = 0;
};

struct SweepRange {
  float from = 0;
  float to = 180;
  float step = 1;
  /// The stage's age at each shot; without one, that of its recorded solution.
  std::optional<double> wait;
};

/// Loads the stage afresh, fires once, and tells whether that clears it with the hero alive.
bool OneShotWins(Driver& driver, StageAddress address, float degrees, std::optional<double> wait);

/// Tries each angle of the range. Gives the windows of winning angles, and their share of the upward
/// half-circle.
Value Sweep(Driver& driver, StageAddress address, const SweepRange& range);

} // namespace Drive
