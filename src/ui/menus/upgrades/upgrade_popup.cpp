/*
 * Shows the next upgrade of a weapon or of the hero and sends the accepted one to the backend. An
 * empty _currentItem stands for the hero, and the two cases run through parallel methods. Init has
 * to come before Display, which reads the handler and the backend at once. "Buy Now" swaps the
 * prompt for the decision and "Accept" sends the request. The reply then updates the page behind
 * and, if it still exists, the popup.
 */
#include "ui/menus/upgrades/upgrade_popup.h"

#include "backend/client/backend_extensions.h"
#include "backend/data/weapons_config.h"
#include "core/device/localization_manager.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/services/service_locator.h"
#include "engine/base/log.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "engine/timing/routine.h"
#include "engine/views/ui_popup.h"
#include "ui/menus/shop/button_with_currency.h"
#include "ui/menus/shop/weapon_display.h"
#include "ui/menus/upgrades/upgrade_screen.h"

namespace Ferrowin {
namespace {

constexpr int kReRollPrice = 80;
constexpr const char* kWeaponOffer = "Accuracy";
constexpr const char* kCharacterOffer = "salary";

void LogReply(const UpgradeResponse& reply) { Log::Info("{}", reply.Success ? "Success!! " : "ERROR! "); }

} // namespace

REGISTER_TYPE(UpgradePopup);

void UpgradePopup::Init(UpgradeScreen& s, UpgradeHandler* upgradeHandler, PlayFabBackend* backend) {
  upgradeScreen = s;
  _upgradeHandler = upgradeHandler;
  _backend = backend;
  // May be null, in which case IsWeaponUpgradable answers no.
  _weaponsConfig = TryGetService<WeaponsConfig>();
}

void UpgradePopup::Display(std::optional<ItemInstance> i) {
  _currentItem = std::move(i);
  // Every display starts at the first step, even if the last one stopped at the decision.
  HideRerollPrompt();
  if (_currentItem) {
    UpdateStatsWeapon(*_currentItem, "");
  } else {
    UpdateStatsPlayer(_backend->GetCharacterAttributes(), "");
  }
}

bool UpgradePopup::HasCoins(int amount) const {
  return _backend->HasEnoughCurrency(amount, PlayFabBackend::CURRENCY_SOFT);
}

// A weapon's rank is looked up by its instance id, but its tokens by its item id. The step is
// built anew on each call, so a redraw after a reply picks up the new rank.
UpgradeStep UpgradePopup::StepOfCurrentItem() const {
  return {_currentItem ? _upgradeHandler->GetWeaponUpgradeRank(_currentItem->ItemInstanceId)
                       : _upgradeHandler->GetCharacterUpgradeRank(),
          _backend->GetUpgradeTokens(_currentItem ? _currentItem->ItemId : "characterxp")};
}

void UpgradePopup::SetListeners(std::function<void()> accept, std::function<void()> offer) {
  // Runs on every redraw. Listeners left from the last one would make a single tap act twice.
  for (ButtonWithCurrency* button : {upgradeButton.Get(), acceptButton.Get(), reRollButton.Get()})
    button->clicked.Remove(this);
  acceptButton->clicked.Add(this, std::move(accept));
  // Copied here and moved only in the next line. Moving it first would leave this button with an
  // empty function.
  reRollButton->clicked.Add(this, offer);
  upgradeButton->clicked.Add(this, std::move(offer));
}

// The offered attribute is not shown: each row shows the item's level.
void UpgradePopup::UpdateStatsWeapon(const ItemInstance& displayedItem, const std::string& /*offer*/) {
  SetListeners([this] { AcceptWeaponUpgrade(); }, [this] { WeaponUpgradeOffer(); });
  // Callers pass *_currentItem, so displayedItem can be the very value assigned here. The optional
  // assigns in place and the reference stays valid, whereas a reset beforehand would leave it
  // dangling.
  _currentItem = displayedItem;
  for (const auto& row : upgradeAttributesProgress) row->Object().SetActive(false);

  // A level without a row in the table is the top one, with nothing to buy.
  const UpgradeStep step = StepOfCurrentItem();
  upgradeButton->interactable = IsWeaponUpgradable();
  upgradeButton->Object().SetActive(!step.isTop);

  icon->sprite = LoadWeaponIcon(displayedItem.ItemId);
  upgradedItemName->text = Translate(displayedItem.DisplayName);
  weaponLevel->text = step.LevelText();

  acceptButton->Init(0, "Accept", true);
  upgradeButton->Init(step.price, "Buy Now", HasCoins(step.price));
  reRollButton->Init(kReRollPrice, "Re-Roll", HasCoins(kReRollPrice));

  std::vector<std::string> titles;
  for (const auto& [key, value] : BackendExtensions::GetAttributes(displayedItem)) titles.push_back(key);
  ShowRows(titles, step);
}

void UpgradePopup::UpdateStatsPlayer(const TextMap& characterAttributes, const std::string& /*offer*/) {
  SetListeners([this] { AcceptCharacterUpgrade(); }, [this] { CharacterUpgradeOffer(); });
  upgradedItemName->text = "Player";

  // The hero's level is shown, and "Buy Now" asks for tokens and coins as a weapon's does, rather than keep
  // what the popup was made with.
  const UpgradeStep step = StepOfCurrentItem();
  weaponLevel->text = step.LevelText();
  upgradeButton->Object().SetActive(!step.isTop);
  // isTop is tested on its own because a top step that still has a row in the table can have
  // tokens enough.
  upgradeButton->interactable = !step.isTop && step.HasTokens() && HasCoins(step.price);

  acceptButton->Init(0, "Accept", true);
  upgradeButton->Init(step.price, "Buy Now", HasCoins(step.price));
  reRollButton->Init(kReRollPrice, "Re-Roll", HasCoins(kReRollPrice));

  std::vector<std::string> titles;
  for (const auto& [key, value] : characterAttributes) {
    // The rank is no attribute to list. Other keys get a capital, so "salary" becomes "Salary",
    // and empty keys are passed over because front() needs at least one character.
    if (key != "rank" && !key.empty()) titles.push_back(char(std::toupper(key.front())) + key.substr(1));
  }
  ShowRows(titles, step);
}

// Rows past the titles are hidden, so that no row of the popup's template shows a placeholder.
void UpgradePopup::ShowRows(const std::vector<std::string>& titles, const UpgradeStep& step) {
  // With 5 rows and 3 titles, rows 0 to 2 are filled and 3 and 4 hidden. Titles beyond the last
  // row are dropped.
  for (size_t row = 0; row < upgradeAttributesProgress.size(); ++row) {
    upgradeAttributesProgress[row]->Object().SetActive(row < titles.size());
    if (row < titles.size()) upgradeAttributesProgress[row]->Init(titles[row], step);
  }
  // The index is that of the last child of attributeInfoContainer, such as 5 when it has six.
  upgradePromptContainer->Parent()->SetSiblingIndex(int(attributeInfoContainer->Children().size()) - 1);
}

// Reads _currentItem unchecked, so it may be called only while a weapon is displayed.
bool UpgradePopup::IsWeaponUpgradable() const {
  const std::optional<UpgradeRank> row = _upgradeHandler->GetWeaponUpgradeRank(_currentItem->ItemInstanceId);
  if (!row || !_weaponsConfig) return false;
  if (_backend->GetUpgradeTokens(_currentItem->ItemId) < row->certs) return false;
  // A target equal to the top level is refused, in line with UpgradeStep::isTop: with a top of 10,
  // a target of 9 passes and 10 doesn't.
  return HasCoins(row->sc) && row->targetRank < _weaponsConfig->WeaponMaxUpgradeLevel;
}

void UpgradePopup::ButtonsInteractable(bool interactable) {
  for (ButtonWithCurrency* button : {upgradeButton.Get(), acceptButton.Get(), reRollButton.Get()})
    button->interactable = interactable;
}

// Goes back to the first step. The prompt appears at once and the decision leaves at the end of
// the frame, so there is no gap with neither shown; the two offer methods do the same the other
// way round.
void UpgradePopup::HideRerollPrompt() {
  upgradePromptContainer->SetActive(true);
  StartRoutine(ActivateDeferred(upgradeDecisionContainer, false));
}

void UpgradePopup::WeaponUpgradeOffer() {
  StartRoutine(ActivateDeferred(upgradePromptContainer, false));
  upgradeDecisionContainer->SetActive(true);
  // Kept until "Accept", when it goes out in the event that reports the result.
  upgradeOffer = kWeaponOffer;
  UpdateStatsWeapon(*_currentItem, upgradeOffer);
}

void UpgradePopup::CharacterUpgradeOffer() {
  StartRoutine(ActivateDeferred(upgradePromptContainer, false));
  upgradeDecisionContainer->SetActive(true);
  upgradeOffer = kCharacterOffer;
  UpdateStatsPlayer(_backend->GetCharacterAttributes(), upgradeOffer);
}

// The Ref is taken by value because the routine outlives the call that starts it. A reference to a
// temporary, such as the one made from popup->Object(), would dangle after the wait.
Routine UpgradePopup::ActivateDeferred(Ref<SceneObject> object, bool activate) {
  co_await EndOfFrame();
  // The object may have been destroyed during the wait.
  if (!object) co_return;
  // The package makes a popup for one showing: hidden through it, the popup leaves its stack and goes.
  if (object.Get() == &Object() && !activate) {
    GetComponent<UIPopup>()->Hide(true);
  } else {
    object->SetActive(activate);
  }
}

void UpgradePopup::AcceptWeaponUpgrade() {
  // The first tap raises the flag and sends; more taps do nothing until the reply lowers it, so
  // one offer can't be sent twice.
  if (!std::exchange(waiting, true)) OnWeaponAttributeUpgraded(upgradeOffer);
}

void UpgradePopup::AcceptCharacterUpgrade() {
  if (!std::exchange(waiting, true)) OnPlayerAttributeUpgraded(upgradeOffer);
}

// The page owns each reply, so that it is redrawn and the result reported even if this popup has been closed
// before the reply.
void UpgradePopup::OnWeaponAttributeUpgraded(const std::string& attributeKey) {
  // The key is copied, since the parameter refers to upgradeOffer, which goes with the popup. The
  // popup is held as a Ref and tested before each use.
  const auto onReply = [popup = Ref(this), page = upgradeScreen, attributeKey](const UpgradeResponse& reply) {
    LogReply(reply);
    // Closing waits for the end of the frame, so the lines below can still use the popup. After a
    // failure it stays open at the first step.
    if (popup && reply.Success) popup->StartRoutine(popup->ActivateDeferred(popup->Object(), false));
    // The namespace is needed: inside the class the bare name means the method.
    Bus().Send(Ferrowin::OnWeaponAttributeUpgraded{reply.Success, attributeKey});
    if (popup) {
      popup->waiting = false;
      popup->HideRerollPrompt();
      popup->ButtonsInteractable(popup->IsWeaponUpgradable());
    }
    page->PopulateWeaponUpgradeElements();
    if (popup) popup->UpdateStatsWeapon(*popup->_currentItem, "");
  };
  // The request names only the weapon's instance; the offered attribute isn't part of it.
  _backend->UpgradeWeapon(_currentItem->ItemInstanceId, {upgradeScreen, onReply});
}

void UpgradePopup::OnPlayerAttributeUpgraded(const std::string& attributeKey) {
  const auto onReply = [popup = Ref(this), page = upgradeScreen, attributeKey](const UpgradeResponse& reply) {
    LogReply(reply);
    if (popup && reply.Success) popup->StartRoutine(popup->ActivateDeferred(popup->Object(), false));
    Bus().Send(Ferrowin::OnPlayerAttributeUpgraded{reply.Success, attributeKey});
    if (popup) {
      popup->waiting = false;
      popup->HideRerollPrompt();
      // Comes before the redraw, which then sets "Buy Now" by the hero's level, tokens and coins.
      popup->ButtonsInteractable(true);
      popup->UpdateStatsPlayer(popup->_backend->GetCharacterAttributes(), "");
    }
    page->UpgradeCharacterStats();
  };
  _backend->UpgradeCharacter({upgradeScreen, onReply});
}

} // namespace Ferrowin
