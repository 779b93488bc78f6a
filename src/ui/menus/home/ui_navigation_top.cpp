#include "ui/menus/home/ui_navigation_top.h"

#include <charconv>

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

int Coins() { return RequireService<PlayFabBackend>().Balance(PlayFabBackend::CURRENCY_SOFT); }
int Gems() { return RequireService<PlayFabBackend>().Balance(PlayFabBackend::CURRENCY_HARD); }

} // namespace

// Content names a method without its parameters, so it can bind neither overload of `OnButtonPressed`.
REGISTER_TYPE(UINavigationTop, Init, OnSoftCurrencyButtonPressed, OnHardCurrencyButtonPressed,
              DelayedOnShopScreenRequest, OnLootBoxMenuPressed);

void UINavigationTop::Init() {
  if (std::exchange(_initialized, true)) return;
  Bus().Connect(BackendEvents::OnInventoryUpdated, this, HANDLER(UINavigationTop::OnInventoryUpdated));
  Bus().Connect(FerrowinEvents::REFRESH_LOOT_BOX_TIME, this, HANDLER(UINavigationTop::GetLootBoxTime));
  RefreshCurrency();
  GetLootBoxTime();
  InitializeButtons();
}

void UINavigationTop::InitializeButtons() {
  settingsButton->clicked.Add(this, [this] { OnButtonPressed(); });
  _lootBoxButton->clicked.Add(this, [this] { OnButtonPressed(); });
  _lootBoxButton->clicked.Add(this, &UINavigationTop::OnLootBoxMenuPressed);
}

void UINavigationTop::RefreshCurrency() {
  currencySoft->text = std::to_string(Coins());
  currencyHard->text = std::to_string(Gems());
}

void UINavigationTop::OnInventoryUpdated() {
  CountTo(*currencySoft, Coins());
  CountTo(*currencyHard, Gems());
}

void UINavigationTop::CountTo(Label& label, int balance) {
  Tweens::KillAll(label.Object());
  int shown = 0;
  const auto [end, error] = std::from_chars(label.text.data(), label.text.data() + label.text.size(), shown);
  if (error != std::errc() || end != label.text.data() + label.text.size()) {
    Log::Warn("[UINavigationTop] The balance {} is no number", label.text);
    label.text = std::to_string(balance);
    return;
  }
  if (shown == balance) return;
  TextUtils::DOTextInt(label, shown, balance, kCountSeconds, [](int value) {
    return std::to_string(value);
  }).SetEase(Ease::Linear);
}

// The calendar is asked each second, rather than seconds counted, so that a pause or a minimised window can't
// put it behind.
void UINavigationTop::GetLootBoxTime() {
  CancelCalls();
  const TimeSpan left = RequireService<LootBoxHandler>().GetShortestOpeningTime();
  if (left == LootBoxHandler::kNoBoxUnlocking) return SetLootBoxTimeText("");
  if (left == LootBoxHandler::kBoxReady) return SetLootBoxTimeText("READY TO OPEN");
  SetLootBoxTimeText(BackendExtensions::ToDisplayText(left));
  CallLater(1, [this] { GetLootBoxTime(); });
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
