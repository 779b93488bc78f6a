/*
 * Fills a cell from a weapon and picks one of its two faces, which the later calls then act on.
 * `Populate` therefore comes before `ButtonsInteractable`, which otherwise finds no button and
 * only logs an error.
 */
#include "ui/menus/shop/shop_item.h"

#include "core/util/string_utils.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "ui/menus/shop/weapon_display.h"

namespace Ferrowin {

REGISTER_TYPE(ShopItem);

void ShopItem::Populate(const Weapon& w, bool unlocked, std::function<void()> callback) {
  Object().name = w.id;
  // A copy of the chosen face: the button looked up below is stored in the copy alone, while the
  // references in it still reach the face's own objects.
  currentButton = unlocked ? greenButton : grayButton;
  grayButton.gObject->SetActive(!unlocked);
  greenButton.gObject->SetActive(unlocked);
  border->color = currentButton.borderColor;
  currentButton.button = currentButton.gObject->GetComponent<Button>();
  currentButton.weaponSprite->sprite = LoadWeaponIcon(w.id);
  currentButton.weaponPrice->text = std::to_string(w.price);
  currentButton.weaponName->text = StringUtils::ToUpper(WeaponName(w));

  Button& control = *Ref(GetComponentInChildren<Button>());
  // Without this, a cell that is populated again would also run the callbacks of its earlier
  // weapons.
  control.clicked.Clear();
  control.clicked.Add(this, [this, callback = std::move(callback)] {
    Tweens::CompleteAll(Object()); // a punch that began in the middle of another would end there
    Tweens::PunchScale(Object(), Vec3(-0.1f), 0.1f).SetRealTime();
    callback();
  });
}

void ShopItem::ShowPreviewed(bool previewed) {
  if (previewFrame) previewFrame->SetEnabled(previewed);
}

void ShopItem::ButtonsInteractable(bool buttonsEnabled) {
  if (!currentButton.button) return Log::Error("[ShopItem] {} has no button to switch", Object().name);
  currentButton.button->interactable = buttonsEnabled;
}

} // namespace Ferrowin
