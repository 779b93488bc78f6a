#pragma once

#include <string>

namespace Ferrowin {

class IEventManager;
class ISaveSystem;

class IProgressManager {
 public:
  virtual ~IProgressManager() = default;
  virtual int CurrentLevel() const = 0;
  virtual float CurrentProgress() const = 0;
  /// The same as a fraction of the level.
  virtual float ProgressDecimal() const = 0;
  virtual void InitProgress(int currentLevel, float minProgress, float maxProgress) = 0;
  virtual void ResetProgress() = 0;
  virtual void SetProgress(float currentProgress) = 0;
};

/// How far a level has been played, with a saved record for each. Beating a record is announced once a match,
/// and never on a level's first play.
class ProgressManager final : public IProgressManager {
 public:
  ProgressManager(IEventManager& eventManager, ISaveSystem& saveSystem)
      : _eventManager(eventManager), _saveSystem(saveSystem) {}

  int CurrentLevel() const override { return _currentLevel; }
  float CurrentProgress() const override { return _currentProgress; }
  float ProgressDecimal() const override;
  void InitProgress(int currentLevel, float minProgress, float maxProgress) override;
  void ResetProgress() override;
  void SetProgress(float currentProgress) override;
  bool HasLevelProgressRecord() const;

 private:
  std::string RecordKey() const { return "levelProgressRecord" + std::to_string(_currentLevel); }
  void BeginMatch();

  IEventManager& _eventManager;
  ISaveSystem& _saveSystem;
  float _minProgress = 0;
  float _maxProgress = 0;
  bool _recordBeatedInCurrentMatch = false;
  bool _currentLevelRecordExisted = false;
  int _currentLevel = 0;
  float _currentProgress = 0;
};

} // namespace Ferrowin
