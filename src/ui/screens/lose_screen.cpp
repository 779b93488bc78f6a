/*
 * Runs the screen of a lost stage: the intro, a tip at its end, the ways out and, where outOfAmmo
 * is set, the sale of a reload. OnEnable reads the offer into _powerupItem, which decides the
 * button's price, icon and state. Reload starts the purchase, and OnReloadAnswered then either
 * closes the screen and announces the ammo, or refreshes the offer. While buying is set, clicks do
 * nothing.
 */
#include "ui/screens/lose_screen.h"

#include "backend/client/play_fab_backend.h"
#include "backend/data/powerup_config.h"
#include "backend/data/tutorial_config.h"
#include "core/device/localization_manager.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"
#include "ui/framework/place_of_play.h"
#include "ui/framework/ui_controller.h"

namespace Ferrowin {

REGISTER_TYPE(LoseScreen);

void LoseScreen::OnEnable() {
  if (!outOfAmmo) return;
  InitializeCatalogItems();
  RefreshReloadButtonData();
}

void LoseScreen::Show() {
  UIScreen::Show();
  loseScreenSequence->ClearScreen();
  // Has to follow ClearScreen, which completes an intro left halfway and so can run its callback,
  // TipText, which shows the box.
  tipBox->SetActive(false);
  loseScreenSequence->Sequence([this] { TipText(); });
  TutorialConfig::InitTutorialConstraints(Object());
  Bus().Send(PlaceOfPlay::Current().As<OnStageLose>());
}

void LoseScreen::Hide() {
  UIScreen::Hide();
  // Pops only while this screen is on top, or another screen would be taken off instead.
  if (UIController::instance()->GetActiveScreen() == this) UIController::instance()->PopView();
}

void LoseScreen::OnClick(const std::string& id) {
  if (buying) return; // leaving now would pay for shots that never come
  if (id == "retry") UIController::instance()->LeaveToRetry(*this);
  if (id == "menu") UIController::instance()->LeaveToMenu(*this);
  if (id == "reload") Reload();
}

void LoseScreen::TipText() {
  tipBox->SetActive(true);
  tipText->text = Localize(tip);
}

void LoseScreen::InitializeCatalogItems() {
  // Without the service the offer read earlier stays in place.
  if (const auto* powerups = TryGetService<PowerupConfig>()) {
    _powerupItem = powerups->GetpowerupItemById(powerups->PowerupReloadStageAmmoId());
  }
}

// Without the backend the offer can't be paid: it is asked for again at the next use.
bool LoseScreen::CanAffordReload() const {
  const auto* backend = TryGetService<PlayFabBackend>();
  return backend && !_powerupItem.id.empty() &&
         backend->HasEnoughCurrency(_powerupItem.price, _powerupItem.currencyId);
}

void LoseScreen::RefreshReloadButtonData() {
  if (!reloadButton) return;
  reloadButtonAmount->text = std::to_string(_powerupItem.price);
  reloadButtonIcon->sprite =
      _powerupItem.currencyId == "SC" ? reloadButtonIconSoftCurrency : reloadButtonIconHardCurrency;
  reloadButton->interactable = CanAffordReload();
}

void LoseScreen::Reload() {
  auto* backend = TryGetService<PlayFabBackend>();
  // Checked again at the click, since the button's state dates from the last refresh.
  if (!backend || !CanAffordReload() || !backend->CanPurchaseItem(_powerupItem.id)) return;
  PlayUiSound(UiSoundType::ButtonPressedPositive);
  reloadButton->interactable = false;
  // Set before the request, so that an answer arriving during the call could still clear it.
  buying = true;
  backend->PurchaseItemWithVirtualCurrency(
      _powerupItem.id, _powerupItem.currencyId,
      {this, [this](const auto& reply) { OnReloadAnswered(reply.Success); }});
}

void LoseScreen::OnReloadAnswered(bool success) {
  buying = false;
  InitializeCatalogItems();
  // After a failure the screen stays open, and the button can be pressed again if the price can
  // still be paid.
  if (!success) return RefreshReloadButtonData();
  Bus().Send(PlaceOfPlay::Current().As<OnStageReloaded>());
  Hide();
  Bus().SendEnum(FerrowinEvents::ON_AMMO_REWARDED);
}

} // namespace Ferrowin
