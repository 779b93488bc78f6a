#include "ui/menus/upgrades/upgrade_popup.h"

#include "backend/client/backend_extensions.h"
#include "core/device/localization_manager.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/base/log.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_popup.h"
#include "ui/menus/shop/button_with_currency.h"
#include "ui/menus/shop/weapon_display.h"
#include "ui/menus/upgrades/upgrade_screen.h"

namespace Ferrowin {
namespace {

constexpr int kReRollPrice = 80;
constexpr const char* kWeaponOffer = "Accuracy";
constexpr const char* kCharacterOffer = "salary";

PlayFabBackend& Backend() { return RequireService<PlayFabBackend>(); }

bool CanPay(int coins) { return Backend().HasEnoughCurrency(coins, PlayFabBackend::CURRENCY_SOFT); }

} // namespace

REGISTER_TYPE(UpgradePopup);

void UpgradePopup::Init(UpgradeScreen& s) {
  upgradeScreen = s;
  const auto offer = [this] { _currentItem ? WeaponUpgradeOffer() : CharacterUpgradeOffer(); };
  upgradeButton->clicked.Add(this, offer);
  reRollButton->clicked.Add(this, offer);
  acceptButton->clicked.Add(this, [this] {
    if (std::exchange(waiting, true)) return;
    _currentItem ? AcceptWeaponUpgrade() : AcceptCharacterUpgrade();
  });
}

void UpgradePopup::Display(std::optional<ItemInstance> i) {
  _currentItem = std::move(i);
  HideRerollPrompt();
}

void UpgradePopup::ShowDecision(bool decision) {
  upgradePromptContainer->SetActive(!decision);
  upgradeDecisionContainer->SetActive(decision);
}

void UpgradePopup::HideRerollPrompt() {
  ShowDecision(false);
  _currentItem ? UpdateStatsWeapon(*_currentItem) : UpdateStatsPlayer();
}

void UpgradePopup::WeaponUpgradeOffer() {
  ShowDecision(true);
  UpdateStatsWeapon(*_currentItem);
}

void UpgradePopup::CharacterUpgradeOffer() {
  ShowDecision(true);
  UpdateStatsPlayer();
}

void UpgradePopup::UpdateStatsWeapon(const ItemInstance& displayedItem) {
  icon->sprite = LoadWeaponIcon(displayedItem.ItemId);
  upgradedItemName->text = Translate(displayedItem.DisplayName);
  std::vector<std::string> attributes;
  for (const auto& [name, value] : BackendExtensions::GetAttributes(displayedItem))
    attributes.push_back(name);
  ShowStep(UpgradeScreen::StepOf(&displayedItem), attributes);
}

void UpgradePopup::UpdateStatsPlayer() {
  upgradedItemName->text = "Player";
  std::vector<std::string> attributes;
  for (const auto& [name, value] : Backend().GetCharacterAttributes()) {
    if (name != "rank" && !name.empty())
      attributes.push_back(char(std::toupper(name.front())) + name.substr(1));
  }
  ShowStep(UpgradeScreen::StepOf(nullptr), attributes);
}

void UpgradePopup::ShowStep(const UpgradeStep& step, const std::vector<std::string>& attributes) {
  weaponLevel->text = step.LevelText();
  upgradeButton->Object().SetActive(!step.isTop);
  upgradeButton->interactable = step.HasTokens() && CanPay(step.price);
  upgradeButton->Init(step.price, "Buy Now", CanPay(step.price));
  acceptButton->Init(0, "Accept", true);
  reRollButton->Init(kReRollPrice, "Re-Roll", CanPay(kReRollPrice));

  for (size_t row = 0; row < upgradeAttributesProgress.size(); ++row) {
    upgradeAttributesProgress[row]->Object().SetActive(row < attributes.size());
    if (row < attributes.size()) upgradeAttributesProgress[row]->Init(attributes[row], step);
  }
  upgradePromptContainer->Parent()->SetSiblingIndex(int(attributeInfoContainer->Children().size()) - 1);
}

void UpgradePopup::AcceptWeaponUpgrade() {
  Backend().UpgradeWeapon(_currentItem->ItemInstanceId, OnReply([](UpgradeScreen& page, bool success) {
                            Bus().Send(OnWeaponAttributeUpgraded{success, kWeaponOffer});
                            page.PopulateWeaponUpgradeElements();
                          }));
}

void UpgradePopup::AcceptCharacterUpgrade() {
  Backend().UpgradeCharacter(OnReply([](UpgradeScreen& page, bool success) {
    Bus().Send(OnPlayerAttributeUpgraded{success, kCharacterOffer});
    page.UpgradeCharacterStats();
  }));
}

ReplyHandler<UpgradeResponse> UpgradePopup::OnReply(std::function<void(UpgradeScreen&, bool)> report) {
  const auto onReply = [popup = Ref(this), &page = *upgradeScreen,
                        report = std::move(report)](const UpgradeResponse& reply) {
    Log::Info("{}", reply.Success ? "Success!! " : "ERROR! ");
    PlayUiSound(reply.Success ? UiSoundType::PaymentConfirmed : UiSoundType::ButtonPressedNegative);
    report(page, reply.Success);
    if (popup) popup->OnUpgraded(reply.Success);
  };
  return {upgradeScreen, onReply};
}

void UpgradePopup::OnUpgraded(bool success) {
  if (success) return GetComponent<UIPopup>()->Hide(true);
  waiting = false;
  HideRerollPrompt();
}

} // namespace Ferrowin
