#pragma once

#include "drive/driver.h"

namespace Ferrowin {
class Shooter;
class StageSolution;
} // namespace Ferrowin

/// Playing a mission with the driver's finger, and the shortcuts that lead to one.
namespace Drive {

/// The weapon in the hero's hands; null outside a mission.
Shooter* CarriedWeapon();
bool HeroCanAim();
/// Throws `StepFailed` for a stage without one.
const StageSolution& RecordedSolution();

/// Waits until start-up has reached the menu or the first mission.
void AwaitStartUp(Driver& driver);
/// Taps through hints and the play button until the hero can aim.
void Begin(Driver& driver);
/// Holds an aim, in degrees anticlockwise from +x. Gives the finger's place.
Vec2 Aim(Driver& driver, float degrees);
void Shoot(Driver& driver, float degrees);
/// Begins, waits until the stage is `age` seconds old, and shoots.
void ShootAt(Driver& driver, float degrees, double age);
/// Plays the recorded solutions of this stage and the mission's later ones, `offset` degrees off, up to the
/// win screen.
void Solve(Driver& driver, float offset = 0);
/// Sits through the win screen, claiming its box if there is one, until its last buttons are there.
void Claim(Driver& driver);

/// Sends the play request, and skips to `stage`.
void Play(Driver& driver, int episode, int mission, int stage = 0);
/// Arms the hero with the weapon, owned or not.
void ChooseWeapon(Driver& driver, const std::string& id);
void GoToMenu(Driver& driver);

} // namespace Drive
