/*
 * Keeps labels and a progress marker in step with the level, progress and score services. The
 * shared base looks up the bus and the service once, on start, then connects and draws; each later
 * enable connects and draws again. In between, the events carry the new values, and the handlers
 * write them without asking the service.
 */
#include <fmt/core.h>

#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/registry.h"
#include "gameplay/progression/progress_manager.h"
#include "gameplay/progression/progression_events.h"
#include "gameplay/progression/score_manager.h"

namespace Ferrowin {
namespace {

/// Shows values of one of the generic flow's services, and follows them on the bus while it is enabled.
template <class Service>
class ProgressLabel : public Component {
 protected:
  // The empty default suits a label that is refreshed only when it is enabled.
  virtual void Connect(IEventManager&) {}
  /// `service` is null when there is none.
  virtual void ShowCurrent(const Service* service) = 0;

 private:
  void OnStart() override {
    _initialized = true;
    _eventManager = TryGetService<IEventManager>();
    _service = TryGetService<Service>();
    // An enable that came before the start returned early, so the first connection and drawing
    // happen here.
    OnEnable();
  }

  void OnEnable() override {
    if (!_initialized) return;
    if (_eventManager) Connect(*_eventManager);
    ShowCurrent(_service);
  }

  void OnDisable() override {
    // Events are missed from here on, which the drawing on the next enable makes up for.
    if (_eventManager) _eventManager->DisconnectAll(this);
  }

  IEventManager* _eventManager = nullptr;
  const Service* _service = nullptr;
  bool _initialized = false;
};

/// This level and the next, and a marker on the line between them.
class CurrentProgressUI : public ProgressLabel<IProgressManager> {
  void Connect(IEventManager& bus) override {
    bus.Connect<OnLevelProgress>(
        this, [this](const OnLevelProgress& progress) { SetMarker(progress.ProgressDecimal); });
    bus.Connect<OnLevelChanged>(this, [this](const OnLevelChanged& change) { SetLevels(change.NewLevel); });
  }

  void ShowCurrent(const IProgressManager* progress) override {
    // Without the service the labels and the marker keep their authored state.
    if (!progress) return;
    SetLevels(progress->CurrentLevel());
    SetMarker(progress->ProgressDecimal());
  }

  void SetLevels(int level) {
    _currentLevel->text = std::to_string(level);
    _nextLevel->text = std::to_string(level + 1);
  }

  void SetMarker(float progress) {
    const Rect line = _horizontalLine->Area();
    Vec3 place = _progressMarker->Object().LocalPosition();
    // The marker's width is taken off the travel so that it stays within the line. On a line from
    // -200 to 200 with a marker 40 wide, a progress of 0.5 gives -200 + 0.5 * 360 = -20, and 1
    // gives 160, where the marker's right edge meets the line's end.
    place.x = line.min.x + std::clamp(progress, 0.f, 1.f) * (line.Size().x - _progressMarker->Width());
    _progressMarker->Object().SetLocalPosition(place);
  }

  Ref<Label> _currentLevel, _nextLevel;
  Ref<RectTransform> _horizontalLine;
  Ref<RectTransform> _progressMarker; // a child of the line, with its pivot on its left edge
  AUTHORED(CurrentProgressUI, _currentLevel, _nextLevel, _horizontalLine, _progressMarker)
};

// Shows the current score, whichever way it changes.
class CurrentScoreUI : public ProgressLabel<IScoreManager> {
  void Connect(IEventManager& bus) override {
    // One generic handler serves the three events, since each of them carries `NewCurrentScore`.
    const auto write = [this](const auto& change) { _text->text = std::to_string(change.NewCurrentScore); };
    bus.Connect<OnCurrentScoreSet>(this, write);
    bus.Connect<OnCurrentScoreIncrease>(this, write);
    bus.Connect<OnCurrentScoreDecrease>(this, write);
  }

  void ShowCurrent(const IScoreManager* score) override {
    // Without a service the label is blank, as a 0 would look like a real score.
    _text->text = score ? std::to_string(score->CurrentScore()) : "";
  }

  Ref<Label> _text;
  AUTHORED(CurrentScoreUI, _text)
};

// Shows the high score, and follows it when it is set or raised.
class HighScoreUI : public ProgressLabel<IScoreManager> {
  void Connect(IEventManager& bus) override {
    const auto write = [this](const auto& change) { _text->text = std::to_string(change.NewHighScore); };
    bus.Connect<OnHighScoreSet>(this, write);
    bus.Connect<OnHighScoreIncrease>(this, write);
  }

  void ShowCurrent(const IScoreManager* score) override {
    _text->text = score ? std::to_string(score->HighScore()) : "";
  }

  Ref<Label> _text;
  AUTHORED(HighScoreUI, _text)
};

// Connects to no events, so the number stays as it was when the label was enabled.
class LevelCompletedUI : public ProgressLabel<IProgressManager> {
  void ShowCurrent(const IProgressManager* progress) override {
    // Level 3 reads "LEVEL 3" with the default prefix; without a service it reads "LEVEL 0".
    SetLevel(progress ? progress->CurrentLevel() : 0);
  }
  void SetLevel(int level) { _levelText->text = fmt::format("{} {}", _levelPrefix, level); }

  Ref<Label> _levelText;
  std::string _levelPrefix = "LEVEL";
  AUTHORED(LevelCompletedUI, _levelText, _levelPrefix)
};

} // namespace

REGISTER_TYPE(CurrentProgressUI);
REGISTER_TYPE(CurrentScoreUI);
REGISTER_TYPE(HighScoreUI);
REGISTER_TYPE(LevelCompletedUI);

} // namespace Ferrowin
