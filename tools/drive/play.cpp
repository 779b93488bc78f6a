/*
 * Plays missions with the driver's finger: it presses near the hero, moves to the angle wanted and
 * lets go to shoot. Between shots it taps whichever button leads on, until the hero can aim.
 * Solving a mission repeats this stage by stage with the recorded angles and moments, while jumps
 * to a mission, a weapon or the menu go round the buttons with events and direct calls. The
 * current stage is looked up afresh rather than kept, since loading replaces it.
 */
#include "drive/play.h"

#include <fmt/core.h>

#include "backend/data/tuning_configs.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "drive/state.h"
#include "drive/targets.h"
#include "engine/scene/scenes.h"
#include "engine/views/ui_popup.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/stage_solution.h"
#include "gameplay/match/game_controller.h"
#include "gameplay/player/player.h"

namespace Drive {
namespace {

constexpr float kAimReach = 170; // pixels from the hero, well outside the ring that cancels
constexpr double kAimSeconds = 0.1;
constexpr double kSecondsBetweenTaps = 0.25;

bool IsLoading() {
  // No level manager counts as loading, so this can be asked from the first frame of start-up.
  return !LevelManager::instance() || LevelManager::instance()->IsLoading() || Scenes::IsLoading();
}

/// Shown, or made and about to be, as a hint is for half a second.
bool IsPopupDue() { return Scenes::FindFirst<UIPopup>(Search::All); }

/// Taps whatever leads on to play, if there is such a thing.
void TapOnwards(Driver& driver) {
  // Taps at most one button, the first of these in reach; with none there it does nothing, and the
  // caller looks again later.
  for (const char* button : {"Hint", "Play", "NextStage"}) {
    if (StateSays("buttons", button)) return driver.Tap(Reach(button));
  }
}

void TapOnwardsUntil(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
  // Each round waits up to a quarter of a second before it taps, so a condition that already holds
  // causes no tap. The frames of the taps aren't counted in `waited`.
  for (double waited = 0; !driver.RunUntil(condition, kSecondsBetweenTaps); waited += kSecondsBetweenTaps) {
    if (waited > Driver::kPatience) throw StepFailed(fmt::format("waited in vain for {}", what));
    TapOnwards(driver);
  }
}

Vec2 FingerFor(float degrees) {
  if (!CarriedWeapon()) throw StepFailed("there is no hero to aim with");
  // Worked out from where the hero is now: 90 degrees puts the finger 170 pixels straight above.
  return CarriedWeapon()->HeroPoint() + DirectionOf(degrees) * kAimReach;
}

/// Calls `action`, and waits for the stage that follows from it.
void AwaitNewStage(Driver& driver, const std::function<void()>& action) {
  // Taken before the action, which may already replace the stage. Outside a mission it is null,
  // and then whichever stage appears counts as new.
  const Ref<FWGame> before = FWGame::current();
  action();
  driver.Await("the stage to load",
               [&] { return FWGame::current() && FWGame::current() != before && CarriedWeapon(); });
}

} // namespace

Shooter* CarriedWeapon() {
  const Player* player = FWGame::current() ? FWGame::current()->hero->GetComponent<Player>() : nullptr;
  return player ? player->currentShooter.Get() : nullptr;
}

bool HeroCanAim() {
  // The order matters: the weapon is known to be there before it is asked. A time scale other than
  // 1, as in a pause or slow motion, also rules out aiming.
  return !IsLoading() && CarriedWeapon() && CarriedWeapon()->CanAim() && Time::Scale() == 1 && !IsPopupDue();
}

const StageSolution& RecordedSolution() {
  const StageSolution* solution =
      FWGame::current() ? FWGame::current()->GetComponent<StageSolution>() : nullptr;
  if (!solution) throw StepFailed("no solution is recorded here");
  return *solution;
}

void AwaitStartUp(Driver& driver) {
  driver.Await("start-up",
               [] { return !IsLoading() && (FWGame::current() || Scenes::ActiveName() == "MainMenu"); });
}

void Begin(Driver& driver) { TapOnwardsUntil(driver, "the hero to be able to aim", HeroCanAim); }

// Presses only when no finger is down, so repeated calls move one and the same aim. The finger
// stays down afterwards; `Shoot` lifts it.
Vec2 Aim(Driver& driver, float degrees) {
  // An aim begun in front of the hero points at the finger; the hero faces the middle of the stage.
  if (!Input::Pointer().held) {
    driver.Press(
        FingerFor(FWGame::current() && FWGame::current()->hero->Object().Position().x > 0 ? 170 : 10));
    // The side counts as the aim begins, not as the finger goes down.
    driver.RunUntil([] { return CarriedWeapon() && CarriedWeapon()->IsAiming(); },
                    RequireService<TimeConfig>().aimTapDelay + 0.5);
  }
  const double end = Time::RealNow() + kAimSeconds;
  do {
    // Placed anew in each frame, so the angle holds even if the hero moves. The loop makes at
    // least one move.
    driver.MoveTo(FingerFor(degrees));
  } while (Time::RealNow() < end);
  // Asked again after the last frame, so that the release lands by the hero's latest place.
  return FingerFor(degrees);
}

void Shoot(Driver& driver, float degrees) { driver.Release(Aim(driver, degrees)); }

void ShootAt(Driver& driver, float degrees, double age) {
  Begin(driver);
  // An age of 0 never looks for a recorded solution, so stages without one can be shot in too.
  if (age > 0) driver.Await("the moment to shoot", [age] { return RecordedSolution().StageAge() >= age; });
  Shoot(driver, degrees);
}

void Solve(Driver& driver, float offset) {
  for (;;) {
    Begin(driver);
    // Kept so that the wait below can tell the next stage from this one.
    const Ref<FWGame> stage = FWGame::current();
    ShootAt(driver, RecordedSolution().angle + offset, RecordedSolution().wait);
    // The hero no longer being able to die is the sign that the stage is won. If the shot misses,
    // this runs out of patience and throws.
    driver.Await("the solution to clear " + stage->Object().name, [&] { return !stage->hero->CanDie; });
    if (LevelManager::instance()->IsLastStage()) break;
    TapOnwardsUntil(driver, "the next stage", [&] { return FWGame::current() != stage; });
  }
  driver.Await("the win screen", [] { return StateSays("screen", "win"); });
}

void Claim(Driver& driver) {
  // Buttons slide into place, so each is given a moment.
  driver.Await("the win screen's buttons",
               [] { return StateSays("buttons", "Claim") || StateSays("buttons", "Menu"); });
  // Either button ends the wait above, so this gives a later Claim time to show before its absence
  // is believed.
  driver.RunFor(1);
  if (!StateSays("buttons", "Claim")) return;
  driver.Tap(Reach("Claim"));
  // Goes round again for the buttons that follow, and ends once a second has passed without a
  // Claim.
  Claim(driver);
}

void Play(Driver& driver, int episode, int mission, int stage) {
  AwaitStartUp(driver);
  AwaitNewStage(driver, [=] { Bus().Send(OnLevelPlayRequest{episode, mission}); });
  // Stages count from 0: 2 moves on twice, and 0 stays where the mission opens.
  for (int i = 0; i < stage; ++i) {
    if (LevelManager::instance()->IsLastStage()) throw StepFailed("the mission has no such stage");
    Begin(driver);
    AwaitNewStage(driver, [] { LevelManager::instance()->InitializeNextStage(); });
  }
}

void ChooseWeapon(Driver& driver, const std::string& id) {
  AwaitStartUp(driver);
  Scenes::FindFirst<GameController>()->SetWeapon(id);
  driver.Step();
}

void GoToMenu(Driver& driver) {
  AwaitStartUp(driver);
  Bus().Send(OnLoadMainMenuRequest{});
  driver.Await("the menu", [] { return !IsLoading(); });
}

} // namespace Drive
