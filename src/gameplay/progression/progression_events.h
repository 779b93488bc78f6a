#pragma once

#include "engine/prelude.h"
#include "engine/scene/authored.h"

/// What the framework's ready-made flow for level-based games is asked, and what it announces.
namespace Ferrowin {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(GenericGameFlowEvents,
    GameLoaded, PlayGameRequest, LevelCompleteRequest, ContinueGameRequest, GameOverRequest, ReviveRequest,
    StartOverRequest, OpenSettingsRequest, BackFromSettingsRequest,
    OpenLeaderboardsRequest, OpenLevelsMenuRequest, OpenSkinsMenuRequest)
// clang-format on

struct OnCurrentScoreSet {
  int NewCurrentScore = 0;
};

struct OnCurrentScoreIncrease {
  int NewCurrentScore = 0;
  int Increase = 0;
};

struct OnCurrentScoreDecrease {
  int NewCurrentScore = 0;
  int Decrease = 0;
};

struct OnHighScoreSet {
  int NewHighScore = 0;
};

struct OnHighScoreIncrease {
  int NewHighScore = 0;
  int Increase = 0;
};

struct OnLevelChanged {
  int NewLevel = 0;
};

struct OnLevelProgress {
  explicit OnLevelProgress(float fraction) : ProgressDecimal(fraction) {}
  OnLevelProgress(float current, float max) : OnLevelProgress(current, 0, max) {}
  /// An empty range counts as not begun.
  OnLevelProgress(float current, float min, float max)
      : OnLevelProgress(max == min ? 0 : (current - min) / (max - min)) {}

  float ProgressDecimal;
};

/// A level's stored record was beaten.
struct OnLevelProgressRecord {
  float LevelProgress = 0;
};

} // namespace Ferrowin
