#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Label;
class UIButton;
} // namespace Engine

namespace Ferrowin {

class LootBoxHandler;
class PlayFabBackend;

/// The menu's top bar: the balances, which count up and down, the time until the next box, and the shortcuts.
class UINavigationTop : public Component {
 public:
  void Init();

  void OnSoftCurrencyButtonPressed();
  void OnHardCurrencyButtonPressed() { OnSoftCurrencyButtonPressed(); }
  void DelayedOnShopScreenRequest() { StartRoutine(WaitAndPress()); }
  void OnButtonPressed();
  /// For a toggle, whose value makes no difference.
  void OnButtonPressed(bool) { OnButtonPressed(); }
  void OnLootBoxMenuPressed();

 private:
  void OnStart() override { Init(); }

  void RefreshCurrency();
  void OnInventoryUpdated();
  void CountTo(Label& label, int balance);
  void GetLootBoxTime();
  void RefreshLootBoxTime();
  /// In whole seconds; the handler's -1 and -2 as they are.
  double SecondsToNextBox() const;
  void SetLootBoxTimeText(const std::string& text);
  void InitializeButtons();
  Routine WaitAndPress();

  Ref<Label> currencySoft;
  Ref<Label> currencyHard;
  Ref<Label> lootBoxTimer;
  Ref<Button> softCurrencyButton;
  Ref<Button> hardCurrencyButton;
  Ref<Button> settingsButton;
  Ref<UIButton> _lootBoxButton;
  AUTHORED(UINavigationTop, currencySoft, currencyHard, lootBoxTimer, softCurrencyButton, hardCurrencyButton,
           settingsButton, _lootBoxButton)

  bool _initialized = false;
  PlayFabBackend* _backend = nullptr;
  LootBoxHandler* _lootBoxHandler = nullptr;
  /// Seconds left on the running countdown; -1 while a box is ready, -2 while none is unlocking.
  double _lootBoxTime = -2;
};

} // namespace Ferrowin
