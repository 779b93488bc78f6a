#pragma once

#include "core/events/framework_events.h"
#include "engine/canvas/label.h"
#include "ui/framework/ui_screen.h"

namespace Ferrowin {

class IEventManager;
class NativePlugin;
class TimeConfig;

/// Shows the screens of a mission by route id, over a stack, in answer to the bus. It lives as long as the
/// process, and so do its screens and the HUD.
class UIController : public Component {
 public:
  struct Routing {
    std::string route;
    Ref<UIScreen> screen;
    AUTHORED(Routing, route, screen)
  };

  /// The run's.
  static Ref<UIController>& instance();
  static bool& uiEnabled();

  void Init(IEventManager& eventMgr);

  /// Any route but "main" hides the HUD, even one that is unknown or shown already.
  void PushView(const std::string& id);
  /// Hides the top screen and shows the one beneath.
  void PopView();
  UIScreen* GetScreenById(std::string_view id) const;
  std::optional<std::string> GetIdByScreen(const UIScreen* screen) const;
  UIScreen* GetActiveScreen() const { return screenStack.empty() ? nullptr : screenStack.back().Get(); }
  int ViewStackCount() const { return int(screenStack.size()); }

  void ShowHUD();
  void ToggleBackground(bool show);
  void ToggleLoadingIndicator(bool show);
  void AnimateDisableObject(SceneObject& object);
  void SetInitialTargets(int count) { targetCount = count; }
  void SetTargets(int count);

  /// Hides `screen` now, and sends the request after a second of real time, while the loading screen fades
  /// in.
  void LeaveToRetry(UIScreen& screen);
  void LeaveToMenu(UIScreen& screen);

  /// Flies coins from `startPos` to the counter, which counts up by `amountToAdd` to the wallet. The wallet
  /// holds the amount already, credited and saved as the title's reply came, so that a kill while the coins
  /// fly loses none of them.
  Routine AddMoneyToInventory(Ref<SceneObject> startPos, int amountToAdd, std::function<void()> callback,
                              float moneyFlyDuration, float moneySpawnInterval, float delay);
  NativePlugin* NatPlu();

  std::shared_ptr<TimeConfig> TimeCfg;

 private:
  void OnCreate() override;
  void ConnectSignals(IEventManager& bus);
  void ConnectRecords(IEventManager& bus);
  void OnScreenShown(const OnShowScreen& shown);
  void OnMissionLoaded(const OnLevelLoaded& loaded);
  void OnMoneyChanged(const OnMoneyUpdate& update);
  void ShowMenuBackground();
  void PushOverFade(const std::string& id);
  void ClearStack();
  void Leave(UIScreen& screen, std::function<void()> request);
  void LaunchCoin(Vec3 from, float seconds, std::function<void()> landed);

  std::vector<Routing> _screens;
  Ref<SceneObject> gameHud;
  Ref<SceneObject> _loadingIndicator; ///< Fades when it is a UIView.
  Ref<SceneObject> backgroundView;
  Ref<SceneObject> backgroundBlur;
  Ref<SceneObject> moneyHolder;
  Template moneyTemplate;
  Ref<Label> targetText;
  AUTHORED(UIController, _screens, gameHud, _loadingIndicator, backgroundView, backgroundBlur, moneyHolder,
           moneyTemplate, targetText)

  std::vector<Ref<UIScreen>> screenStack;
  NativePlugin* nativePlugin = nullptr;
  int targetCount = 0;
};

} // namespace Ferrowin
