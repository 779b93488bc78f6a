/*
 * Offers a score through an interface, with an implementation that keeps references to its event
 * manager and save system, so both must outlive it.
 */
#pragma once

namespace Ferrowin {

class IEventManager;
class ISaveSystem;

class IScoreManager {
 public:
  virtual ~IScoreManager() = default;
  virtual int HighScore() const = 0;
  virtual int CurrentScore() const = 0;
  virtual void Init(int startScore) = 0;
  virtual void IncreaseScore(int score) = 0;
  // `score` is the amount to take off, and the total may fall below zero.
  virtual void DecreaseCurrentScore(int score) = 0;
  virtual void SetCurrentScore(int score) = 0;
};

/// A score with a saved high score. Every change goes out on the bus.
class ScoreManager final : public IScoreManager {
 public:
  ScoreManager(IEventManager& eventManager, ISaveSystem& saveSystem)
      : _eventManager(eventManager), _saveSystem(saveSystem) {}

  int HighScore() const override { return _highScore; }
  int CurrentScore() const override { return _currentScore; }
  void Init(int startScore) override;
  void IncreaseScore(int score) override;
  void DecreaseCurrentScore(int score) override;
  void SetCurrentScore(int score) override;

 private:
  void FollowWithHighScore();

  IEventManager& _eventManager;
  ISaveSystem& _saveSystem;
  // Matches the saved value only after Init; a score raised earlier is compared with 0 and could
  // overwrite a better saved one.
  int _highScore = 0;
  int _currentScore = 0;
};

} // namespace Ferrowin
