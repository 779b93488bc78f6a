#pragma once

namespace Drive {

/// How many of the stage's terrain pieces, props and characters are not wholly on screen, or reach under the
/// HUD at the top or the hint at the bottom; 0 outside a mission.
int Offscreen();
/// How many controls over the stage, such as the HUD's buttons, have any of the stage under them; 0 outside a
/// mission. A control counts wherever its place shows, whether it shows itself or not.
int Covered();
/// The hero's height on the screen, in pixels; 0 outside a mission.
float HeroHeight();

} // namespace Drive
