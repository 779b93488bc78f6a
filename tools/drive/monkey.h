#pragma once

#include "drive/driver.h"

namespace Drive {

/// Taps, drags and shoots at random, following from the run's seed. Now and then it finds its way back to a
/// mission as a player would, and throws `StepFailed` if there is none.
void Monkey(Driver& driver, double seconds);

} // namespace Drive
