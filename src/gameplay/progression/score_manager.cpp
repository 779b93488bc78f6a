/*
 * Keeps a running score and lets the saved high score follow it upwards, sending an event for each
 * step. Raising or setting the score ends in FollowWithHighScore; lowering it does not.
 */
#include "gameplay/progression/score_manager.h"

#include "core/events/event_manager.h"
#include "core/save/save_system.h"
#include "gameplay/progression/progression_events.h"

namespace Ferrowin {
namespace {

constexpr const char* _highScoreKey = "HighScore";

} // namespace

void ScoreManager::Init(int startScore) {
  _currentScore = startScore;
  // With nothing saved, the start score stands in and is not stored until it is beaten.
  _highScore = _saveSystem.GetValue<int>(_highScoreKey, startScore);
  _eventManager.Send(OnCurrentScoreSet{startScore});
  _eventManager.Send(OnHighScoreSet{_highScore});
}

void ScoreManager::IncreaseScore(int score) {
  _currentScore += score;
  _eventManager.Send(OnCurrentScoreIncrease{_currentScore, score});
  FollowWithHighScore();
}

void ScoreManager::DecreaseCurrentScore(int score) {
  _currentScore -= score;
  _eventManager.Send(OnCurrentScoreDecrease{_currentScore, score});
}

void ScoreManager::SetCurrentScore(int score) {
  _currentScore = score;
  _eventManager.Send(OnCurrentScoreSet{score});
  FollowWithHighScore();
}

void ScoreManager::FollowWithHighScore() {
  if (_currentScore <= _highScore) return;
  // Sent before _highScore moves, because the increase needs the old value: a score of 65 over a
  // high score of 50 sends 15.
  _eventManager.Send(OnHighScoreIncrease{_currentScore, _currentScore - _highScore});
  _highScore = _currentScore;
  _saveSystem.SetValue(_highScoreKey, _highScore);
}

} // namespace Ferrowin
