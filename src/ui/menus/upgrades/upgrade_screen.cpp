/*
 * Draws the upgrade page: the hero's level, tokens and price, and a tile for each weapon in the
 * catalogue. A tap on the hero or on an owned tile leads to the popup, which gets this page and
 * its services. After a reply the popup calls back into the drawing methods here, so they have to
 * work at any time after the services are found, not just from Show.
 */
#include "ui/menus/upgrades/upgrade_screen.h"

#include <fmt/core.h>

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "core/device/localization_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_popup.h"
#include "engine/views/ui_view.h"
#include "ui/menus/upgrades/upgrade_element.h"
#include "ui/menus/upgrades/upgrade_popup.h"

namespace Ferrowin {

REGISTER_TYPE(UpgradeScreen);

// A null weapon means the hero, whose tokens are kept under "characterxp".
UpgradeStep UpgradeScreen::StepOf(const ItemInstance* weapon) const {
  return {weapon ? _upgradeHandler->GetWeaponUpgradeRank(weapon->ItemInstanceId)
                 : _upgradeHandler->GetCharacterUpgradeRank(),
          _backend->GetUpgradeTokens(weapon ? weapon->ItemId : "characterxp")};
}

// Without its services the page stays as it was made, and asks for them again when it is next shown.
void UpgradeScreen::Show() {
  UIScreen::Show();
  Init();
  if (!_upgradeHandler) _upgradeHandler = TryGetService<UpgradeHandler>();
  if (!_backend) _backend = TryGetService<PlayFabBackend>();
  if (!_upgradeHandler || !_backend) return;
  UpgradeCharacterStats();
  PopulateWeaponUpgradeElements();
  scrolling->SetNormalizedPosition({0, 1});
}

void UpgradeScreen::Init() {
  // Show runs again on each visit, and a second listener would make one tap call DisplayPopup
  // twice.
  if (std::exchange(isInitialized, true)) return;
  playerAttribute->clicked.Add(this, [this] { DisplayPopup(); });
}

void UpgradeScreen::UpgradeCharacterStats() {
  const UpgradeStep step = StepOf(nullptr);
  const std::string tokens =
      step.isTop ? Translate("MAX") : fmt::format("{}/{}", step.tokens, step.tokensNeeded);
  _playerElement.LVL->text = fmt::format("Lvl {}", step.level);
  _playerElement.Certs->text = tokens;
  _playerElement.Price->text = step.isTop ? "-" : std::to_string(step.price);
  // With 30 of 40 tokens the bar stands at 0.75. The top level is set to full by hand, as a step
  // without a row would give 12 / 13 for 12 tokens. Having enough also skips the division, so a
  // need of 0 never becomes a divisor.
  tokenProgress->Init(step.isTop || step.HasTokens() ? 1 : float(step.tokens) / float(step.tokensNeeded),
                      tokens);
}

void UpgradeScreen::PopulateWeaponUpgradeElements() {
  const std::vector<CatalogItem> catalogue = _upgradeHandler->GetWeaponsCatalogue();
  // Tiles are only added, and upgrades[i] always belongs to catalogue entry i.
  while (upgrades.size() < catalogue.size()) {
    upgrades.emplace_back(Instantiate(upgradeElement, weaponsContainer.Get()).GetComponent<UpgradeElement>());
  }
  int owned = 0;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    UpgradeElement& tile = *upgrades[i];
    if (ItemInstance* weapon = nullptr; BackendExtensions::IsOwned(catalogue[i], weapon)) {
      tile.SetElementStats(*weapon, StepOf(weapon),
                           [this](const ItemInstance& tapped) { DisplayPopup(tapped); });
      // Owned tiles move to the front in catalogue order. If entries 1 and 3 are owned, they take
      // places 0 and 1; only the order on screen changes, not that of the vector.
      tile.Object().SetSiblingIndex(owned++);
    } else {
      tile.SetElementClosed(catalogue[i]);
    }
  }
}

void UpgradeScreen::InitUpgradePopup(UpgradePopup& upgradePopup) {
  upgradePopup.Init(*this, _upgradeHandler, _backend);
}

void UpgradeScreen::ShowUpgradePopup(std::optional<ItemInstance> itemInstance) {
  // The hero's button is wired before Show looks for the services, so a tap can arrive without
  // them.
  if (!_upgradeHandler || !_backend) return;
  UIPopup* popup = UIPopup::GetPopup("UpgradePopup");
  if (!popup) return;
  popup->Show();
  UpgradePopup& contents = *popup->GetComponent<UpgradePopup>();
  InitUpgradePopup(contents);
  contents.Display(std::move(itemInstance));
}

} // namespace Ferrowin
