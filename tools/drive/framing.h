#pragma once

namespace Drive {

/// How many of the stage's terrain pieces, props and characters are not wholly on screen, or reach under the
/// HUD at the top or the hint at the bottom; 0 outside a mission.
int Offscreen();
/// The hero's height on the screen, in pixels; 0 outside a mission.
float HeroHeight();

} // namespace Drive
