#include "ui/menus/home/ui_navigation_top.h"

#include <charconv>
#include <cmath>

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "backend/economy/loot_box_handler.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_button.h"
#include "engine/views/ui_view.h"
#include "ui/framework/text_utils.h"

namespace Ferrowin {
namespace {

constexpr float kCountSeconds = 0.6f;
constexpr const char* kRefreshCall = "RefreshLootBoxTime";

} // namespace

// Content names a method without its parameters, so it can bind neither overload of `OnButtonPressed`.
REGISTER_TYPE(UINavigationTop, Init, OnSoftCurrencyButtonPressed, OnHardCurrencyButtonPressed,
              DelayedOnShopScreenRequest, OnLootBoxMenuPressed);

void UINavigationTop::Init() {
  if (std::exchange(_initialized, true)) return;
  _backend = TryGetService<PlayFabBackend>();
  _lootBoxHandler = TryGetService<LootBoxHandler>();
  Bus().Connect(BackendEvents::OnInventoryUpdated, this, HANDLER(UINavigationTop::OnInventoryUpdated));
  RefreshCurrency();
  // After the count-up has started from the labels, the labels are set to the balances at once; the count-up
  // writes over them from its first step.
  Bus().Connect(BackendEvents::OnInventoryUpdated, this, HANDLER(UINavigationTop::RefreshCurrency));
  // The hero's upgrade is paid in coins, but the client announces it as a change of the hero alone.
  Bus().Connect(BackendEvents::OnCharacterUpdated, this, HANDLER(UINavigationTop::OnInventoryUpdated));
  Bus().Connect(FerrowinEvents::REFRESH_LOOT_BOX_TIME, this, HANDLER(UINavigationTop::GetLootBoxTime));
  GetLootBoxTime();
  InitializeButtons();
}

void UINavigationTop::InitializeButtons() {
  settingsButton->clicked.Add(this, [this] { OnButtonPressed(); });
  _lootBoxButton->clicked.Add(this, [this] { OnButtonPressed(); });
  _lootBoxButton->clicked.Add(this, &UINavigationTop::OnLootBoxMenuPressed);
}

void UINavigationTop::RefreshCurrency() {
  if (!_backend) return;
  currencySoft->text = std::to_string(_backend->Balance(PlayFabBackend::CURRENCY_SOFT));
  currencyHard->text = std::to_string(_backend->Balance(PlayFabBackend::CURRENCY_HARD));
}

void UINavigationTop::OnInventoryUpdated() {
  if (!_backend) return;
  CountTo(*currencySoft, _backend->Balance(PlayFabBackend::CURRENCY_SOFT));
  CountTo(*currencyHard, _backend->Balance(PlayFabBackend::CURRENCY_HARD));
}

// A count-up that is still running goes on; the refresh at the end of each leaves the label at the balance.
void UINavigationTop::CountTo(Label& label, int balance) {
  int shown = 0;
  const auto [end, error] = std::from_chars(label.text.data(), label.text.data() + label.text.size(), shown);
  if (error != std::errc() || end != label.text.data() + label.text.size()) {
    Log::Warn("[UINavigationTop] The balance {} is no number", label.text);
    label.text = std::to_string(balance);
    return;
  }
  if (shown == balance) return;
  TextUtils::DOTextInt(label, shown, balance, kCountSeconds, [](int value) { return std::to_string(value); })
      .SetEase(Ease::Linear)
      .OnComplete([this] { RefreshCurrency(); });
}

// Whole seconds, as the slots show them, and at least one while a box is unlocking: a countdown that is
// started can't fall below 0 on the refresh that starts it, which would ask again and again within the frame.
double UINavigationTop::SecondsToNextBox() const {
  if (!_lootBoxHandler) return -2;
  const TimeSpan left = _lootBoxHandler->GetShortestOpeningTime();
  if (left == LootBoxHandler::kBoxReady) return -1;
  if (left == LootBoxHandler::kNoBoxUnlocking) return -2;
  return std::max(1.0, std::floor(std::chrono::duration<double>(left).count()));
}

void UINavigationTop::GetLootBoxTime() {
  CancelCalls(kRefreshCall);
  _lootBoxTime = SecondsToNextBox();
  if (_lootBoxTime > 0) {
    RefreshLootBoxTime();
    CallRepeating(
        1, 1, [this] { RefreshLootBoxTime(); }, kRefreshCall);
  } else if (_lootBoxTime == -1) {
    SetLootBoxTimeText("READY TO OPEN");
  } else if (_lootBoxTime == -2) {
    SetLootBoxTimeText("");
  }
}

// The calendar is asked again each second, so that a pause of the game's clock or a minimised window can't
// leave the count behind.
void UINavigationTop::RefreshLootBoxTime() {
  _lootBoxTime = std::min(_lootBoxTime, SecondsToNextBox());
  if (_lootBoxTime >= 0) {
    SetLootBoxTimeText(BackendExtensions::ToDisplayText(
        std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(_lootBoxTime))));
    _lootBoxTime -= 1;
  }
  if (_lootBoxTime < 0) {
    CancelCalls(kRefreshCall);
    GetLootBoxTime();
  }
}

void UINavigationTop::SetLootBoxTimeText(const std::string& text) {
  lootBoxTimer->Object().SetActive(!text.empty());
  lootBoxTimer->text = text;
}

void UINavigationTop::OnSoftCurrencyButtonPressed() {
  Bus().Send(OnShopScreenRequested{});
  OnButtonPressed();
}

void UINavigationTop::OnButtonPressed() { PlayUiSound(UiSoundType::ButtonPressedPositive); }

void UINavigationTop::OnLootBoxMenuPressed() { Navigation::Send("ToLootBoxes"); }

Routine UINavigationTop::WaitAndPress() {
  co_await Seconds(0.1);
  Bus().Send(OnShopScreenRequested{});
}

} // namespace Ferrowin
