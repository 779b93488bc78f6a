/*
 * Copies the player's place out of the level manager; the copy does not follow later changes.
 */
#include "ui/framework/place_of_play.h"

#include "gameplay/levels/level_manager.h"

namespace Ferrowin {

PlaceOfPlay PlaceOfPlay::Current() {
  // Both the manager and its current episode must exist.
  const LevelManager& levels = *LevelManager::instance();
  return {levels.GetEpisodeIndex(levels.CurrentEpisode), levels.CurrentMission, levels.GetCurrentStageIndex(),
          levels.CurrentEpisode->GetStagesCountInMission(levels.CurrentMission)};
}

} // namespace Ferrowin
