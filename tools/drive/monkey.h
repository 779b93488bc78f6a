#pragma once

#include "drive/driver.h"

namespace Drive {

/// Taps, drags and shoots at random, following from the run's seed.
void Monkey(Driver& driver, double seconds);

} // namespace Drive
