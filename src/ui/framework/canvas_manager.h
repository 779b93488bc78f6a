/*
 * Maps each state of the game flow to one screen and a choice of the menu and settings buttons.
 * The setters all go through ShowOnly, so a screen never has to be hidden by the one that follows
 * it. Initialize belongs before the first setter: the settings flag is read only while a screen is
 * being set, and a later change does not reach buttons that are already showing.
 */
#pragma once

#include "engine/scene/component.h"
#include "gameplay/progression/generic_game_manager.h"

namespace Ferrowin {

class SettingsCanvasManager;

/// Switches between the screens of the generic game flow. Any of them may be missing.
class CanvasManager : public Component, public ICanvasManager {
 public:
  /// Finds out whether there are any settings to show.
  void Initialize();

  Ref<Canvas> ControlledCanvas() const override { return _controlledCanvasComponent; }
  Ref<RectTransform> SafeAreaForSpawnables() const override { return _safeAreaForSpawnables; }
  void SetStartCanvas() override { ShowOnly(_startCanvas, {.menu = true, .settings = true}); }
  void SetTutorialCanvas() override { ShowOnly(_tutorialCanvas, {.settings = true}); }
  void SetGameCanvas() override { ShowOnly(_gameCanvas, {.settings = true}); }
  void SetLevelCompletedCanvas() override { ShowOnly(_levelCompletedCanvas, {.menu = true}); }
  void SetGameOverCanvas() override { ShowOnly(_gameOverCanvas, {.menu = true}); }
  // With no settings to show, this hides the screens and leaves just the menu buttons.
  void SetSettingsCanvas() override {
    ShowOnly(_settingsEnabled ? _settingsCanvas : nullptr, {.menu = true});
  }
  void HideAll() override { ShowOnly(nullptr, {}); }

 private:
  // Both are off by default, so a setter names only the buttons that it wants.
  struct Buttons {
    bool menu = false;
    bool settings = false;
  };

  void ShowOnly(Ref<SceneObject> shown, Buttons buttons);

  Ref<Canvas> _controlledCanvasComponent;
  Ref<SceneObject> _startCanvas, _tutorialCanvas, _gameCanvas, _levelCompletedCanvas, _gameOverCanvas,
      _settingsCanvas;
  Ref<SettingsCanvasManager> _settingsCanvasManager;
  Ref<SceneObject> _settingsButton, _menuButtons;
  Ref<RectTransform> _safeAreaForSpawnables;
  AUTHORED(CanvasManager, _controlledCanvasComponent, _startCanvas, _tutorialCanvas, _gameCanvas,
           _levelCompletedCanvas, _gameOverCanvas, _settingsCanvas, _settingsCanvasManager, _settingsButton,
           _menuButtons, _safeAreaForSpawnables)

  bool _settingsEnabled = true;
};

} // namespace Ferrowin
