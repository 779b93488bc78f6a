/*
 * Fills in the mission's labels and stage bar and offers the tutorials that are due. Loading a
 * level refreshes everything, while a new stage redraws just the bar. Both read the place of play
 * afresh, so no progress is kept here.
 */
#include "ui/hud/hud_controller.h"

#include <fmt/core.h>

#include "backend/data/tutorial_config.h"
#include "backend/data/weapons_config.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"
#include "ui/framework/place_of_play.h"
#include "ui/hud/tutorial_popups.h"
#include "ui/screens/settings_popup.h"

namespace Ferrowin {

REGISTER_TYPE(HUDController);

void HUDController::OnCreate() {
  settingsButton->clicked.Add(this, &HUDController::DisplaySettings);
  Bus().Connect(this, HANDLER(HUDController::OnLevelLoaded));
  Bus().Connect(FerrowinEvents::ON_NEW_STAGE_STARTED, this, HANDLER(HUDController::InitStageProgress));
  // Handles the level that is already loaded, for which no event would reach this new listener.
  // The handler reads the game's level, so there must be a current game by now.
  OnLevelLoaded({FWGame::current()});
}

void HUDController::OnLevelLoaded(const Ferrowin::OnLevelLoaded& data) {
  TutorialConfig::InitTutorialConstraints(Object());
  UpdateLevelInformation();
  InitStageProgress();
  const auto& tutorials = RequireService<TutorialConfig>();
  // The aim hint comes back whenever the first level loads, until that tutorial counts as seen.
  if (data.game->level == 0 && !tutorials.HasSeenTutorial(TutorialConfig::FirstLevelCompleted))
    ShowAimTutorial();
  if (RequireService<WeaponsConfig>().OwnedWeaponCount() >= 2 &&
      !tutorials.HasSeenTutorial(TutorialConfig::SecondWeaponReceivedCompleted)) {
    ShowWeaponSelectionTutorial();
  }
}

void HUDController::UpdateLevelInformation() {
  const PlaceOfPlay place = PlaceOfPlay::Current();
  // Episodes and missions count from zero: episode 0, mission 2 reads as campaign 1, mission 3.
  episode->text = "CAMPAIGN: " + std::to_string(place.episode + 1);
  level->text = "MISSION: " + std::to_string(place.mission + 1);
}

void HUDController::InitStageProgress() {
  const PlaceOfPlay place = PlaceOfPlay::Current();
  stagedProgressUi->Object().SetActive(true);
  stagedProgressUi->Init(place.stageCount, place.stage);
}

void HUDController::DisplaySettings() { SettingsPopup::Open(true); }

void HUDController::ShowAimTutorial() { StartTask(TutorialPopup::Offer("AimTutorialPopup")); }

void HUDController::ShowWeaponSelectionTutorial() {
  StartTask(TutorialPopup::Offer("WeaponSelectionTutorialPopup"));
}

} // namespace Ferrowin
