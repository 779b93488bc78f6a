/*
 * Switches a cell between its filled and locked looks, and passes clicks to the callback that it
 * was last filled with.
 */
#include "ui/menus/shop/simple_inventory_item.h"

#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "ui/menus/shop/weapon_display.h"

namespace Ferrowin {

REGISTER_TYPE(SimpleInventoryItem, OnClick);

void SimpleInventoryItem::Init(const Weapon& weapon, std::shared_ptr<Sprite> image, bool selected,
                               std::function<void()> callback) {
  Object().name = weapon.id;
  // Undoes `InitLocked`, so a locked cell can be filled later.
  _locked->SetActive(false);
  _content->SetActive(true);
  _image->sprite = std::move(image);
  _selected->SetEnabled(selected);
  // Only the starting state: `ShowPreviewed` moves the border afterwards and leaves the check
  // alone.
  _selectedBorder->SetEnabled(selected);
  _icon->sprite = LoadWeaponIcon(weapon.id);
  _title->text = WeaponName(weapon);
  onclick = std::move(callback);
}

void SimpleInventoryItem::ShowPreviewed(bool previewed) { _selectedBorder->SetEnabled(previewed); }

void SimpleInventoryItem::InitLocked() {
  _locked->SetActive(true);
  _content->SetActive(false);
}

// A cell without a callback ignores the click.
void SimpleInventoryItem::OnClick() {
  // A copy, since the click may fill this cell anew.
  if (const auto callback = onclick) callback();
}

} // namespace Ferrowin
