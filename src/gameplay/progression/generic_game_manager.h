#pragma once

#include "gameplay/progression/level_loaders.h"
#include "gameplay/progression/progress_manager.h"
#include "gameplay/progression/score_manager.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Ferrowin {

/// The screens of the generic flow; each call shows one and hides the others.
class ICanvasManager {
 public:
  virtual ~ICanvasManager() = default;
  virtual Ref<Canvas> ControlledCanvas() const = 0;
  virtual Ref<RectTransform> SafeAreaForSpawnables() const = 0;
  virtual void SetStartCanvas() = 0;
  virtual void SetTutorialCanvas() = 0;
  virtual void SetGameCanvas() = 0;
  virtual void SetLevelCompletedCanvas() = 0;
  virtual void SetGameOverCanvas() = 0;
  virtual void SetSettingsCanvas() = 0;
  virtual void HideAll() = 0;
};

/// The framework's ready-made flow for level-based games, driven by `GenericGameFlowEvents`. It takes every
/// request in every state. Ferrowin's missions are run by `GameController` instead.
class GenericGameManager : public Entity {
 public:
  enum class GameState { Start, Tutorial, Game, LevelEnd, Settings };

  /// `canvasManager` may be absent.
  GenericGameManager(IEventManager& eventManager, ISaveSystem& saveSystem,
                     ILevelLoader<GenericLevel>& genericLevelLoader, IScoreManager& scoreManager,
                     IProgressManager& progressManager, Ref<ICanvasManager> canvasManager,
                     std::shared_ptr<IGenericGameConfig> gameConfig);

  GameState CurrentGameState() const { return currentGameState; }
  bool TutorialPlayed() const { return _saveSystem.GetValue<bool>(_tutorialPlayedKey); }
  void SetTutorialPlayed(bool played) { _saveSystem.SetValue(_tutorialPlayedKey, played); }
  /// One step of progress, with a score for every few.
  void TickProgress();

 protected:
  virtual void GameLoaded();
  virtual void StartGame();
  virtual void LevelCompleted();
  virtual void ContinueGame();
  virtual void GameOver();
  virtual void Revive();
  virtual void StartOver();
  virtual void OpenSettings();
  virtual void BackFromSettings();

  IEventManager& eventManager;
  ILevelLoader<GenericLevel>& genericLevelLoader;
  IScoreManager& scoreManager;
  IProgressManager& progressManager;
  Ref<ICanvasManager> canvasManager;
  std::shared_ptr<IGenericGameConfig> gameConfig;
  GameState currentGameState = GameState::Start;
  GameState previousGameState = GameState::Start;

 private:
  static constexpr const char* _tutorialPlayedKey = "TutorialPlayed";
  static constexpr float progressGapToEarnScore = 0.5f;

  void Enter(GameState state, void (ICanvasManager::*showCanvas)());
  void EnterPlay(bool tutorial);
  void BeginProgress();

  ISaveSystem& _saveSystem;
  float curProgress = 0;
  float oldMaxProgress = 0;
};

} // namespace Ferrowin
