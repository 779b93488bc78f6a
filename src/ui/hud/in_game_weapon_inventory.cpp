/*
 * Runs the weapon menu in a mission. A single toggle opens and closes the panel, tells listeners,
 * and pauses or resumes the game; opening also builds a button for each owned weapon. Choosing one
 * equips it, reads the record back and closes the panel. The end of a fight hides the opening
 * button, and the next level brings it back if there is a choice of weapons.
 */
#include "ui/hud/in_game_weapon_inventory.h"

#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_button.h"
#include "gameplay/levels/fw_game.h"
#include "ui/menus/shop/weapon_display.h"
#include "ui/menus/shop/weapon_trade.h"

namespace Ferrowin {
namespace {

constexpr int kMostColumns = 3;

} // namespace

REGISTER_TYPE(InGameWeaponButton);
REGISTER_TYPE(InGameWeaponInventory, DisplayContainer);

void InGameWeaponButton::Initialize(const Weapon& weapon, std::function<void(const Weapon&)> callback,
                                    bool selected) {
  Object().name = weapon.id;
  _image->sprite = LoadWeaponIcon(weapon.id);
  // Drops earlier handlers, so that one tap makes one call even if the button is set up again.
  _button->clicked.Clear();
  // The weapon and the callback are captured by value, because both parameters are references that
  // may not outlive this call.
  _button->clicked.Add(this, [weapon, callback] { callback(weapon); });
  if (selected) _button->Select();
}

void InGameWeaponInventory::OnStart() {
  _initialized = true;
  _container = Object().Children().at(0);
  _weaponsConfig = &RequireService<WeaponsConfig>();
  activateButton->clicked.Add(this, &InGameWeaponInventory::DisplayContainer);
  for (const auto signal : {FerrowinEvents::ON_ALL_ENEMIES_DIED, FerrowinEvents::ON_HERO_DIED})
    Bus().Connect(signal, this, HANDLER(InGameWeaponInventory::DeactivateWeaponInventory));
  Bus().Connect<Ferrowin::OnLevelLoaded>(this, HANDLER(InGameWeaponInventory::OnLevelLoaded));
  // Does what an OnEnable before this point had to skip, as the config was still null.
  OnEnable();
}

void InGameWeaponInventory::OnEnable() {
  if (!_initialized) return;
  ReadCurrentWeapon();
  TriggerActivateWeaponButton();
}

void InGameWeaponInventory::OnLevelLoaded() {
  // Brings back the opening button, which the end of the last fight may have hidden.
  OnEnable();
  Close();
}

void InGameWeaponInventory::ReadCurrentWeapon() {
  const Weapon weapon = _weaponsConfig->GetWeaponById(Inventory::Saved().currentWeapon);
  currentWeapon = weapon.id;
  weaponName->text = weapon.name;
  weaponIcon->sprite = LoadWeaponIcon(weapon.id);
}

void InGameWeaponInventory::TriggerActivateWeaponButton() {
  activateButton->Object().SetActive(_weaponsConfig->OwnedWeaponCount() > 1);
}

void InGameWeaponInventory::DeactivateWeaponInventory() {
  activateButton->Object().SetActive(false);
  Close();
}

void InGameWeaponInventory::Close() {
  // The call below is a toggle, so without this check closing a closed panel would open it.
  if (_show) DisplayContainer();
}

void InGameWeaponInventory::DisplayContainer() {
  _show = !_show;
  if (_container) _container->SetActive(_show);
  Bus().Send(OnShowInGameWeaponMenu{_show});
  if (FWGame::current()) _show ? FWGame::current()->PauseGame() : FWGame::current()->ResumeGame();
  if (!_show) return;
  // Must come before the buttons are made, since they compare their weapon with the current one to
  // find the selected one.
  ReadCurrentWeapon();
  UpdateGridAttributes();
  MakeButtons();
}

void InGameWeaponInventory::MakeButtons() {
  // Old buttons go at the next opening, not at closing, so a tapped button outlives its own click.
  for (const Ref<SceneObject>& button : std::exchange(buttons, {})) DestroyNow(*button);
  for (const Weapon& weapon : _weaponsConfig->GetWeapons()) {
    if (!_weaponsConfig->IsOwned(weapon.id)) continue;
    const Ref<SceneObject> button = buttons.emplace_back(Instantiate(hudWeaponButton, _container.Get()));
    Ref(button->GetComponent<InGameWeaponButton>())
        ->Initialize(
            weapon, [this](const Weapon& chosen) { SetWeapon(chosen); }, weapon.id == currentWeapon);
  }
}

void InGameWeaponInventory::UpdateGridAttributes() {
  const int owned = _weaponsConfig->OwnedWeaponCount();
  // Two weapons give two columns, five give three. With the default numbers, two columns put the
  // panel at 220 + 130 * 1 = 350 and three at 480.
  const int columns = owned == 1 || owned == 2 ? owned : kMostColumns; // none, too
  gridLayoutGroup->columns = columns;
  RectTransform& rect = *Ref(GetComponent<RectTransform>());
  rect.SetAnchoredPosition(
      {singleItemPosX + multipleItemsPadding * float(columns - 1), rect.AnchoredPosition().y});
}

void InGameWeaponInventory::SetWeapon(const Weapon& weapon) {
  // Tapping the weapon already in hand just closes the panel.
  if (weapon.id != currentWeapon) {
    WeaponTrade::Equip(weapon.id, true);
    ReadCurrentWeapon();
  }
  Close();
}

} // namespace Ferrowin
