/*
 * Bus events that are connected in Init push, pop and clear a stack of screens, and switch the
 * HUD, the menu background, the blur and the loading indicator around it. Screens are found by
 * route in an authored table, and the top of the stack counts as the active one. Leaving a mission
 * goes over the bus too: the request is sent after a delay, and a handler here answers it by
 * changing the stack. The coin routine reports its progress as money updates, which come back to
 * this class and punch the counter.
 */
#include "ui/framework/ui_controller.h"

#include "backend/data/tutorial_config.h"
#include "backend/economy/inventory.h"
#include "core/device/native_plugin.h"
#include "core/events/event_manager.h"
#include "core/save/persistent_state.h"
#include "core/save/use_from_save.h"
#include "core/timing/utility_routine_builder.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/views/ui_view.h"
#include "gameplay/levels/fw_game.h"
#include "ui/hud/tutorial_popups.h"
#include "ui/menus/levels/level_select_screen.h"
#include "ui/screens/build_info.h"
#include "ui/screens/main_screen.h"

namespace Ferrowin {

namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr float kLeaveSeconds = 1;
constexpr int kFlyingCoins = 10;

} // namespace

REGISTER_TYPE(UIController, PushView, PopView);

Ref<UIController>& UIController::instance() {
  struct Instance {
    Ref<UIController> controller;
  };
  return RunState<Instance>().controller;
}

bool& UIController::uiEnabled() {
  struct Enabled {
    bool enabled = true;
  };
  return RunState<Enabled>().enabled;
}

// `uiEnabled` is read once here, so it has to be set before the controller is created to have an
// effect on the canvas.
void UIController::OnCreate() {
  instance() = this;
  Object().KeepAcrossLoads();
  PersistentState::menuShownFirstTime = false;
  if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(uiEnabled());
}

void UIController::Init(IEventManager& eventMgr) {
  ConnectSignals(eventMgr);
  ConnectRecords(eventMgr);
}

void UIController::ConnectSignals(IEventManager& bus) {
  using enum FerrowinEvents;
  // The screen that LeaveToRetry hid is still on the stack when this signal comes. The pop takes
  // it off and shows the one beneath.
  bus.Connect(ON_LEVEL_RELOAD_REQUEST, this, HANDLER(UIController::PopView));
  bus.Connect(ON_OUT_OF_AMMO_LOSE, this, [this] { PushOverFade("ooa"); });
  // The main screen is hidden but stays on the stack, so popping the death screen shows it again.
  bus.Connect(ON_LOSE, this, [this] {
    if (UIScreen* mainScreen = GetScreenById("main")) mainScreen->Hide();
    PushOverFade("death");
  });
  for (const auto signal : {ON_ALL_ENEMIES_DIED, ON_HERO_DIED})
    bus.Connect(signal, this, [this] { gameHud->SetActive(false); });
  for (const auto signal : {ON_AMMO_REWARDED, ON_NEW_STAGE_STARTED})
    bus.Connect(signal, this, [this] { gameHud->SetActive(true); });
  bus.Connect(ON_STAGE_CLEARED, this, [this] { PushView("stageclear"); });
}

void UIController::ConnectRecords(IEventManager& bus) {
  bus.Connect<OnShowLevelWinScreen>(this, [this] { PushView("win"); });
  bus.Connect<OnShowRating>(this, [this] { PushOverFade("rating"); });
  bus.Connect<OnRatingClosed>(this, [this] {
    if (GetIdByScreen(GetActiveScreen()) == "rating") PopView(); // the prompt can also be shown in the menu
  });
  bus.Connect(this, HANDLER(UIController::OnMoneyChanged));
  bus.Connect(this, HANDLER(UIController::OnScreenShown));
  bus.Connect<OnChallengeLevelPlayRequest>(this, HANDLER(UIController::PopView));
  bus.Connect(this, HANDLER(UIController::OnMissionLoaded));
  // OnMissionLoaded takes both of these down again.
  bus.Connect<OnLevelPlayRequest>(this, [this] {
    ShowMenuBackground();
    ToggleLoadingIndicator(true);
  });
  bus.Connect<OnHomeScreenIntialized>(this, HANDLER(UIController::ShowMenuBackground));
  bus.Connect<OnShowInGameWeaponMenu>(this, [this](const OnShowInGameWeaponMenu& menu) {
    if (backgroundBlur) backgroundBlur->SetActive(menu.Show);
  });
  bus.Connect<OnLoadMainMenuRequest>(this, [this] {
    ClearStack();
    gameHud->SetActive(false);
    ToggleLoadingIndicator(true);
  });
  bus.Connect<OnGameLoaded>(this, [this] { ToggleLoadingIndicator(false); });
}

// The screen beneath is neither hidden nor removed. Show runs before the push, so anything it
// calls that asks for the active screen still gets the previous one. A screen that is visible
// already isn't stacked a second time.
void UIController::PushView(const std::string& id) {
  if (id != "main") gameHud->SetActive(false);
  UIScreen* screen = GetScreenById(id);
  if (!screen) return;
  Log::Info("{}", screen->Object().name);
  if (screen->IsVisible()) return;
  screen->Show();
  screenStack.emplace_back(screen);
}

// With "main" and "win" on the stack, this hides "win" and calls Show on "main", even if that was
// visible all along. The repeated announcement matters: OnScreenShown answers it for the main
// screen by bringing back the HUD that PushView hid. The entry is removed before Hide, so
// listeners to the hiding find the stack without it.
void UIController::PopView() {
  if (screenStack.empty()) return;
  const Ref<UIScreen> top = screenStack.back();
  screenStack.pop_back();
  top->Hide();
  if (UIScreen* beneath = GetActiveScreen()) beneath->Show();
}

// The fade is sent first and doesn't depend on the push, which does nothing for an unknown or
// visible screen.
void UIController::PushOverFade(const std::string& id) {
  Bus().Send(OnBackgroundFade{true});
  PushView(id);
}

void UIController::ClearStack() {
  // The member is emptied before the first Hide, so a listener that pushes or pops meanwhile
  // doesn't disturb this loop. Unlike PopView, it shows no screen that lay beneath.
  for (const Ref<UIScreen>& screen : std::exchange(screenStack, {})) screen->Hide();
  if (backgroundBlur) backgroundBlur->SetActive(false);
}

// Null stands both for an unknown route and for a route whose screen is not set. If a route is
// listed twice, the first entry wins.
UIScreen* UIController::GetScreenById(std::string_view id) const {
  const auto found = std::ranges::find(_screens, id, &Routing::route);
  return found == _screens.end() ? nullptr : found->screen.Get();
}

std::optional<std::string> UIController::GetIdByScreen(const UIScreen* screen) const {
  const auto found =
      std::ranges::find_if(_screens, [screen](const Routing& routing) { return routing.screen == screen; });
  return found == _screens.end() ? std::nullopt : std::optional(found->route);
}

void UIController::OnScreenShown(const OnShowScreen& shown) {
  const UIScreen& screen = *shown.UIScreen;
  // For a polymorphic object `typeid` gives the exact dynamic type, so a class derived from
  // MainScreen would not match below.
  const std::type_info& type = typeid(screen);
  if (type == typeid(MainScreen)) return ShowHUD();
  if (type != typeid(LevelSelectScreen)) return;
  const auto* tutorials = TryGetService<TutorialConfig>();
  if (tutorials && !tutorials->HasSeenTutorial(TutorialConfig::MissionSelectScreenCompleted)) {
    StartTask(TutorialPopup::Offer("MissionSelectTutorialPopup"));
  }
}

void UIController::OnMissionLoaded(const OnLevelLoaded& loaded) {
  ToggleBackground(false);
  ToggleLoadingIndicator(false);
  // Clearing has to come before the push: PushView skips a visible screen, so a main screen left
  // over from the last mission would not get back on the stack.
  ClearStack();
  targetCount = loaded.game->EnemyCount();
  PushView("main");
  ShowHUD();
}

void UIController::OnMoneyChanged(const OnMoneyUpdate& update) {
  // Only a gain punches the counter. Spending, or an update with equal amounts, does nothing.
  if (!moneyHolder || update.PreviousAmount >= update.NewAmount) return;
  SceneObject& counter = *moneyHolder->Parent();
  Tweens::CompleteAll(counter); // a punch that began in the middle of another would end there
  Tweens::PunchScale(counter, Vec3(0.1f), 0.045f, 2, 1);
}

// Runs in real time, since a screen may be holding the game still.
void UIController::ShowHUD() {
  gameHud->SetActive(true);
  Tweens::Scale(*gameHud, 1, kScaleSeconds).SetRealTime();
}

void UIController::ShowMenuBackground() {
  ToggleBackground(true);
  if (const auto* buildInfo = Scenes::FindFirst<BuildInfo>()) buildInfo->Object().SetActive(false);
}

void UIController::ToggleBackground(bool show) {
  if (backgroundView) backgroundView->SetActive(show);
}

void UIController::ToggleLoadingIndicator(bool show) {
  if (!_loadingIndicator) return;
  auto* view = _loadingIndicator->GetComponent<UIView>();
  if (!view) return _loadingIndicator->SetActive(show);
  show ? view->Show(true) : view->Hide();
}

void UIController::AnimateDisableObject(SceneObject& object) {
  Tweens::Scale(object, 0, kScaleSeconds).SetRealTime().OnComplete([&object] { object.SetActive(false); });
}

// `count` is the first number and the stored total the second: 3 with a total of 8 reads "3/8".
// The total comes from OnMissionLoaded or SetInitialTargets, so one of them has to run first.
void UIController::SetTargets(int count) {
  if (targetText) targetText->text = fmt::format("{0}/{1}", count, targetCount);
}

void UIController::LeaveToRetry(UIScreen& screen) {
  Leave(screen, [] { Bus().SendEnum(FerrowinEvents::ON_LEVEL_RELOAD_REQUEST); });
}

void UIController::LeaveToMenu(UIScreen& screen) {
  Leave(screen, [source = Ref(screen.Object())] { Bus().Send(OnLoadMainMenuRequest{source}); });
}

// The timer belongs to the controller because the screen is deactivated right after. Real time
// keeps the wait at a second even if the game is paused. The screen stays on the stack until the
// request is handled.
void UIController::Leave(UIScreen& screen, std::function<void()> request) {
  UtilityRoutineBuilder::Duration(this, kLeaveSeconds).SetRealTime().AddOnComplete(std::move(request)).Run();
  screen.Hide();
  if (auto* view = _loadingIndicator ? _loadingIndicator->GetComponent<UIView>() : nullptr) view->Show();
}

// Looks the plugin up at first use and keeps the pointer. While the lookup gives null, each call
// tries again, so callers must check the result.
NativePlugin* UIController::NatPlu() {
  if (!nativePlugin) nativePlugin = FindService<NativePlugin>("[UIController] Couldn't find native plugin");
  return nativePlugin;
}

void UIController::LaunchCoin(Vec3 from, float seconds, std::function<void()> landed) {
  SceneObject& coin = Instantiate(moneyTemplate, moneyHolder.Get());
  coin.SetPosition(from);
  // The target is read once, at launch, so a coin doesn't follow a counter that moves during the
  // flight.
  Tweens::Move(coin, moneyHolder->Position(), seconds).SetRealTime().OnComplete([this, &coin, landed] {
    if (const NativePlugin* plugin = NatPlu()) plugin->HapticImpact(HapticImpactFeedback::Light);
    landed();
    Destroy(coin);
  });
}

// For a wallet of 1250 that already holds 255 new coins, the share is 25 and the count starts at
// 995. The ten landings report 995 to 1020, 1020 to 1045 and so on up to 1245, and the closing
// update reports 1250.
Routine UIController::AddMoneyToInventory(Ref<SceneObject> startPos, int amountToAdd,
                                          std::function<void()> callback, float moneyFlyDuration,
                                          float moneySpawnInterval, float delay) {
  co_await Seconds(delay);
  // Integer division: an amount of 7 gives a share of 0. The landings then report equal amounts,
  // which OnMoneyChanged ignores, and only the closing update punches the counter.
  const int share = amountToAdd / kFlyingCoins;
  int64_t shown = Inventory::Saved().money - amountToAdd;
  for (int coin = 0; coin < kFlyingCoins; ++coin, shown += share) {
    // If the start object is gone, the coin is left out, but the wait and the running count go on,
    // so the callback comes at the same time.
    if (startPos)
      LaunchCoin(startPos->Position(), moneyFlyDuration, [shown, share] {
        Bus().Send(OnMoneyUpdate{shown, shown + share});
      });
    co_await Seconds(moneySpawnInterval);
  }
  // Gives the last coin time to land before the total is sent.
  co_await Seconds(moneyFlyDuration);
  // The last coin shows the wallet whole, whatever the shares left over.
  const int64_t wallet = Inventory::Saved().money;
  // The whole amount is given as the gain, not just the remainder, so the counter is punched even
  // when nothing was left over.
  Bus().Send(OnMoneyUpdate{wallet - amountToAdd, wallet});
  co_await Seconds(0.1);
  if (callback) callback();
}

} // namespace Ferrowin
