#pragma once

#include "drive/driver.h"

/// Things on the canvases, as a script names them: "Next", or "WinScreen/Next" for one somewhere below
/// another.
namespace Drive {

/// The centre of the first such object that a press would reach. Throws `StepFailed` when there is none.
Vec2 Reach(const std::string& name);

/// The names of the buttons that respond and that a press would reach.
std::vector<std::string> ButtonsInReach();

} // namespace Drive
