/*
 * Shows a skin part, lets the player step through others of its slot, and buys with soft currency.
 * Init is the centre: opening and browsing both go through it, and it sets the part that browsing
 * and buying then work from. It announces an owned part as selected and any other as a mere
 * preview. A successful purchase is announced as a selection before the popup closes.
 */
#include "ui/menus/customize/customization_popup.h"

#include "backend/client/play_fab_backend.h"
#include "backend/data/skins_config.h"
#include "core/device/localization_manager.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_popup.h"
#include "ui/menus/customize/ui_customization_horizontal.h"
#include "ui/menus/shop/button_with_currency.h"

namespace Ferrowin {
namespace {

PlayFabBackend& Backend() { return RequireService<PlayFabBackend>(); }

bool CanPayFor(const Skin& skin) {
  return Backend().HasEnoughCurrency(skin.price, PlayFabBackend::CURRENCY_SOFT);
}

} // namespace

REGISTER_TYPE(CustomizationPopup);

void CustomizationPopup::OnAwake() {
  Popup::OnAwake();
  previousItem->clicked.Add(this, [this] { Browse(-1); });
  nextItem->clicked.Add(this, [this] { Browse(1); });
  closeButton->clicked.Add(this, &CustomizationPopup::Close);
  buttonWithCurrency->clicked.Add(this, &CustomizationPopup::Buy);
}

void CustomizationPopup::Init(const Skin& skin) {
  shown = skin;
  title->text = Translate(skin.name);
  rarity->text = NameOf(skin.rarity);
  image->sprite = RequireService<SkinsConfig>().LoadSkinIcon(skin.id);

  const bool owned = skin.state == Availability::Available;
  // Sent for each part browsed to as well, so listeners must cope with repeats.
  Bus().Send(OnCustomPopupShow{});
  owned ? Bus().Send(OnSelectedCharacterChanged{skin}) : Bus().Send(OnCharacterPreviewChanged{skin});
  buttonWithCurrency->Init(skin.price, CanPayFor(skin) ? "Buy now" : "Get funds", CanPayFor(skin));
  // The button is for parts that are neither owned nor free: an unowned part with price 0 can't be
  // bought here.
  buttonWithCurrency->Object().SetActive(!owned && skin.price > 0);
}

void CustomizationPopup::Browse(int direction) {
  // Fetched anew for each step, so that ownership is up to date.
  const std::vector<Skin> skins = SkinsOnOffer(shown.itemTag);
  if (skins.empty()) return;
  const auto index = std::ranges::find(skins, shown.id, &Skin::id) - skins.begin();
  PlayUiSound(UiSoundType::ButtonPressedPositive);
  // Adding the size keeps the index from going negative: of three parts, stepping back from 0
  // gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives 6 % 3 = 0.
  Init(skins[(index + direction + std::ssize(skins)) % std::ssize(skins)]);
}

void CustomizationPopup::Buy() {
  if (!Backend().CanPurchaseItem(shown.id)) return;
  if (!CanPayFor(shown)) {
    PlayUiSound(UiSoundType::ButtonPressedNegative);
    // Without the funds, a tap closes the popup and sends no order.
    return Close();
  }
  PlayUiSound(UiSoundType::ButtonPressedPositive);
  // Keeps a quick second tap from ordering again before the reply.
  buttonWithCurrency->interactable = false;
  // What was bought is worn, whatever the player has browsed on to meanwhile.
  const auto onReply = [this, bought = shown](const PlayFabResponse<bool>& reply) {
    if (reply.Success) Bus().Send(OnSelectedCharacterChanged{bought});
    OnBought(reply.Success);
  };
  Backend().PurchaseItemWithVirtualCurrency(shown.id, PlayFabBackend::CURRENCY_SOFT, {this, onReply});
}

void CustomizationPopup::OnBought(bool success) {
  // After a failure the button works again for another try, and the popup stays open.
  buttonWithCurrency->interactable = !success;
  if (!success) return;
  PlayUiSound(UiSoundType::PaymentConfirmed);
  buttonWithCurrency->Object().SetActive(false);
  Close();
}

void CustomizationPopup::Close() {
  Bus().Send(OnCustomPopupClosed{});
  GetComponent<UIPopup>()->Hide();
}

} // namespace Ferrowin
