/*
 * Runs the flow of the game as a state machine driven by events. The constructor connects each
 * request to a handler, and the handlers change state through Enter, which also shows the matching
 * canvas. Those that need a level load it first, and touch the state, score and progress only if
 * that works. TickProgress stands apart from the states: it raises the progress and pays score for
 * it.
 */
#include "gameplay/progression/generic_game_manager.h"

#include "core/events/event_manager.h"
#include "gameplay/progression/progression_events.h"

namespace Ferrowin {
namespace {

// From zero, full progress takes about 1000 ticks.
constexpr float kProgressPerTick = 0.1f;
constexpr float kFullProgress = 100;

} // namespace

GenericGameManager::GenericGameManager(IEventManager& eventManager, ISaveSystem& saveSystem,
                                       ILevelLoader<GenericLevel>& genericLevelLoader,
                                       IScoreManager& scoreManager, IProgressManager& progressManager,
                                       Ref<ICanvasManager> canvasManager,
                                       std::shared_ptr<IGenericGameConfig> gameConfig)
    : eventManager(eventManager),
      genericLevelLoader(genericLevelLoader),
      scoreManager(scoreManager),
      progressManager(progressManager),
      canvasManager(canvasManager),
      gameConfig(std::move(gameConfig)),
      _saveSystem(saveSystem) {
  if (canvasManager) canvasManager->HideAll();
  using Flow = GenericGameFlowEvents;
  eventManager.Connect(Flow::GameLoaded, this, HANDLER(GenericGameManager::GameLoaded));
  eventManager.Connect(Flow::PlayGameRequest, this, HANDLER(GenericGameManager::StartGame));
  eventManager.Connect(Flow::LevelCompleteRequest, this, HANDLER(GenericGameManager::LevelCompleted));
  eventManager.Connect(Flow::ContinueGameRequest, this, HANDLER(GenericGameManager::ContinueGame));
  eventManager.Connect(Flow::GameOverRequest, this, HANDLER(GenericGameManager::GameOver));
  eventManager.Connect(Flow::ReviveRequest, this, HANDLER(GenericGameManager::Revive));
  eventManager.Connect(Flow::StartOverRequest, this, HANDLER(GenericGameManager::StartOver));
  eventManager.Connect(Flow::OpenSettingsRequest, this, HANDLER(GenericGameManager::OpenSettings));
  eventManager.Connect(Flow::BackFromSettingsRequest, this, HANDLER(GenericGameManager::BackFromSettings));
}

void GenericGameManager::Enter(GameState state, void (ICanvasManager::*showCanvas)()) {
  // The canvas manager is optional: without one the states still change, and nothing is shown.
  if (canvasManager && showCanvas) (*canvasManager.*showCanvas)();
  // Only one step back is remembered, which is what BackFromSettings relies on.
  previousGameState = std::exchange(currentGameState, state);
}

void GenericGameManager::EnterPlay(bool tutorial) {
  tutorial ? Enter(GameState::Tutorial, &ICanvasManager::SetTutorialCanvas)
           : Enter(GameState::Game, &ICanvasManager::SetGameCanvas);
}

void GenericGameManager::BeginProgress() {
  // Takes the level from the loader, so callers must have loaded theirs first.
  progressManager.InitProgress(genericLevelLoader.LastLoadedLevel(), 0, kFullProgress);
}

void GenericGameManager::GameLoaded() { Enter(GameState::Start, &ICanvasManager::SetStartCanvas); }

// A request that finds no level to load changes nothing: the loader has said why.

void GenericGameManager::StartGame() {
  if (!genericLevelLoader.LoadLevel(genericLevelLoader.LastLoadedLevel())) return;
  // The tutorial shows on each start until a level has been completed, as LevelCompleted is what
  // marks it as played.
  EnterPlay(!TutorialPlayed());
  scoreManager.Init(0);
  BeginProgress();
}

void GenericGameManager::LevelCompleted() {
  // A negative index doesn't count as a level played, so completing it leaves the tutorial due.
  if (genericLevelLoader.LastLoadedLevel() >= 0) SetTutorialPlayed(true);
  Enter(GameState::LevelEnd, &ICanvasManager::SetLevelCompletedCanvas);
}

void GenericGameManager::ContinueGame() {
  // Moves on by one level and, unlike StartGame, keeps the score earned so far.
  if (!genericLevelLoader.LoadLevel(genericLevelLoader.LastLoadedLevel() + 1)) return;
  EnterPlay(false);
  BeginProgress();
}

void GenericGameManager::GameOver() { Enter(GameState::LevelEnd, &ICanvasManager::SetGameOverCanvas); }

// Play resumes where it stopped: no level is loaded, and score and progress stay as they were.
void GenericGameManager::Revive() { EnterPlay(false); }

void GenericGameManager::StartOver() {
  // Loads the same level again; score and progress are cleared only once that has worked.
  if (!genericLevelLoader.LoadLevel(genericLevelLoader.LastLoadedLevel())) return;
  scoreManager.SetCurrentScore(0);
  progressManager.ResetProgress();
  EnterPlay(false);
}

void GenericGameManager::OpenSettings() { Enter(GameState::Settings, &ICanvasManager::SetSettingsCanvas); }

void GenericGameManager::BackFromSettings() {
  // Copied first, because Enter overwrites the previous state. Settings opened from Game hold Game
  // here, and so lead back to it.
  const GameState back = previousGameState;
  if (back == GameState::Tutorial || back == GameState::Game) {
    EnterPlay(back == GameState::Tutorial);
  } else {
    // Opening the settings twice in a row makes Settings the previous state as well; the canvas is
    // then left alone.
    Enter(back, back == GameState::Settings ? nullptr : &ICanvasManager::SetStartCanvas);
  }
  // Whatever state was current when the request came, the step back is recorded as coming from the
  // settings.
  previousGameState = GameState::Settings;
}

void GenericGameManager::TickProgress() {
  curProgress += kProgressPerTick;
  progressManager.SetProgress(curProgress);
  // Score is paid each time progress has grown by the gap since the last payment: a gap of 1 pays
  // on about every tenth tick.
  if (curProgress - oldMaxProgress < progressGapToEarnScore) return;
  scoreManager.IncreaseScore(gameConfig->ScorePerProgressUpdate());
  // The mark moves to the progress reached, not on by one gap, so a tick that spans several gaps
  // pays once.
  oldMaxProgress = curProgress;
}

} // namespace Ferrowin
