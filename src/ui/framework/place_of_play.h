#pragma once

namespace Ferrowin {

/// Where in the campaign the player is. Indices count from 0.
struct PlaceOfPlay {
  int episode;
  int mission;
  int stage;
  int stageCount;

  /// Only once a mission has been placed.
  static PlaceOfPlay Current();

  /// As `OnStageWin`, `OnStageLose` or their like.
  template <class Record>
  Record As() const {
    return {episode, mission, stage};
  }
};

} // namespace Ferrowin
