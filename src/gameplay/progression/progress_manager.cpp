/*
 * Tracks progress between a level's two bounds, sends it out as a fraction, and saves the best
 * value under a key built from the level number. InitProgress comes first, since it picks the
 * level and with it the key.
 */
#include "gameplay/progression/progress_manager.h"

#include "core/events/event_manager.h"
#include "core/save/save_system.h"
#include "gameplay/progression/progression_events.h"

namespace Ferrowin {

bool ProgressManager::HasLevelProgressRecord() const { return _saveSystem.HasKey(RecordKey()); }

float ProgressManager::ProgressDecimal() const {
  return OnLevelProgress(_currentProgress, _minProgress, _maxProgress).ProgressDecimal;
}

void ProgressManager::BeginMatch() {
  _recordBeatedInCurrentMatch = false;
  // Looked up before the match saves anything, so a record created by a first play stays
  // unannounced for that match.
  _currentLevelRecordExisted = HasLevelProgressRecord();
}

void ProgressManager::InitProgress(int currentLevel, float minProgress, float maxProgress) {
  _currentLevel = currentLevel;
  _currentProgress = _minProgress = minProgress;
  _maxProgress = maxProgress;
  BeginMatch();
  _eventManager.Send(OnLevelChanged{currentLevel});
  _eventManager.Send(OnLevelProgress(_currentProgress, _minProgress, _maxProgress));
}

void ProgressManager::ResetProgress() {
  // A record set on a first play exists by the time BeginMatch looks again, so beating it is
  // announced from the next match on.
  SetProgress(_minProgress);
  BeginMatch();
}

void ProgressManager::SetProgress(float currentProgress) {
  _currentProgress = currentProgress;
  _eventManager.Send(OnLevelProgress(currentProgress, _minProgress, _maxProgress));
  // With a saved record of 40, 40 stops here, 41 is saved and announced, and 45 is saved silently.
  if (currentProgress <= _saveSystem.GetValue<float>(RecordKey(), _minProgress)) return;

  _saveSystem.SetValue(RecordKey(), currentProgress);
  if (_recordBeatedInCurrentMatch || !_currentLevelRecordExisted) return;
  _eventManager.Send(OnLevelProgressRecord{currentProgress});
  _recordBeatedInCurrentMatch = true;
}

} // namespace Ferrowin
