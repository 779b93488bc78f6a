/*
 * Fills the shop page with cells for owned weapons and for weapons on offer, and sends taps on
 * them to WeaponTrade. Equipping or buying calls Show again, which redraws both groups of cells
 * from the save and the config instead of patching single ones. Previews take a detour over the
 * event bus: a tap or a redraw sends OnWeaponPreviewChanged, and this screen's own handler draws
 * the picture, so the handlers have to be connected before the cells are filled.
 */
#include "ui/menus/shop/weapons_inventory.h"

#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/util/string_utils.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "ui/framework/ui_controller.h"
#include "ui/menus/shop/player_shop_preview.h"
#include "ui/menus/shop/shop_item.h"
#include "ui/menus/shop/shop_tab.h"
#include "ui/menus/shop/simple_inventory_item.h"
#include "ui/menus/shop/skins_inventory.h"
#include "ui/menus/shop/weapon_display.h"
#include "ui/menus/shop/weapon_trade.h"

namespace Ferrowin {
namespace {

constexpr float kTabDelay = 0.1f; // lets the tabs be laid out before the marker looks for one
constexpr float kMarkerDrop = 60;
constexpr float kIdleTabAlpha = 0.6f;

// The flag is read and lowered in one step, so the save is written only if there was news. Opening
// the same tab again writes nothing.
void ClearNews(ShopTab::ShopTabType tab) {
  auto [inventory, save] = UseFromSave<Inventory>();
  if (inventory && std::exchange(inventory->shopNotifications[ShopTab::KeyOf(tab)], false)) save(*inventory);
}

} // namespace

REGISTER_TYPE(WeaponsInventory, OnSelectTab, SelectWeapon, SelectShopWeapon, BuySelectedWeapon,
              ToggleBuyWeaponButton);

// Also serves as the redraw after a purchase or a change of weapon, so both lead back to tab 0
// once the delay has passed.
void WeaponsInventory::Show() {
  UIScreen::Show();
  ConnectEvents();
  InitInventory();
  skinsInventory->InitSkinInventory(Bus());
  Sequence(this).AppendInterval(kTabDelay).SetRealTime().OnComplete([this] { OnSelectTab(0); });
}

void WeaponsInventory::OnClick(const std::string& id) {
  if (id != "exit") return;
  Bus().Send(OnBackgroundFade{false});
  UIController::instance()->PopView();
}

void WeaponsInventory::ConnectEvents() {
  // Show runs many times on one screen. Without the flag each showing would add the handlers
  // again, and one preview would be drawn several times.
  if (std::exchange(hasConnectedEvents, true)) return;
  Bus().Connect<OnWeaponPreviewChanged>(
      this, [this](const OnWeaponPreviewChanged& change) { SetWeaponSprite(change.Weapon); });
  // A change of money alters which offers are affordable, so the cells are filled again.
  Bus().Connect<OnMoneyUpdate>(this, HANDLER(WeaponsInventory::InitInventory));
}

void WeaponsInventory::InitInventory() {
  // Cells are reused and only ever added. With 8 weapons in the config and 3 authored cells, the
  // first call makes 5 and later calls make none.
  while (_inventoryItems.size() < weaponsConfig->weapons.size())
    _inventoryItems.emplace_back(
        Instantiate(inventoryItem, itemContainer.Get()).GetComponent<SimpleInventoryItem>());

  auto [inventory, save] = UseFromSave<Inventory>();
  if (!inventory) return;
  // Filled in before the cells are drawn, so that one of them can match the equipped id.
  if (inventory->currentWeapon.empty()) {
    inventory->currentWeapon = WeaponsConfig::kStartingWeapon;
    save(*inventory);
  }
  InitOwnedItems(inventory->currentWeapon);
  InitShopItems();
  InitShopTabs();
  ToggleBuyWeaponButton(false);
}

void WeaponsInventory::InitOwnedItems(const std::string& equipped) {
  const std::vector<Weapon> owned = weaponsConfig->GetOwnedWeapons();
  for (size_t i = 0; i < _inventoryItems.size(); ++i) {
    _inventoryItems[i]->Object().SetActive(i < owned.size());
    if (i >= owned.size()) continue;
    // The callback holds its own copy of the id, because the list of owned weapons ends with this
    // method.
    _inventoryItems[i]->Init(owned[i], nullptr, owned[i].id == equipped,
                             [this, id = owned[i].id] { SelectWeapon(id); });
    if (owned[i].id == equipped) Bus().Send(OnWeaponPreviewChanged{owned[i], false});
  }
}

void WeaponsInventory::InitShopItems() {
  const std::vector<Weapon> offeredWeapons = WeaponTrade::OnOffer(*weaponsConfig);
  // Surplus offer cells are destroyed, not hidden as the owned ones are. If 5 offers shrink to 4,
  // the last cell goes and the other four are filled anew in order.
  for (; _shopItems.size() > offeredWeapons.size(); _shopItems.pop_back())
    Destroy(_shopItems.back()->Object());
  while (_shopItems.size() < offeredWeapons.size())
    _shopItems.emplace_back(Instantiate(shopItem, itemContainer.Get()).GetComponent<ShopItem>());

  const int64_t money = WeaponTrade::Wallet();
  for (size_t i = 0; i < offeredWeapons.size(); ++i) {
    const Weapon& weapon = offeredWeapons[i];
    // Exact money is enough: 500 coins afford a price of 500.
    _shopItems[i]->Populate(weapon, money >= weapon.price, [this, id = weapon.id] { SelectShopWeapon(id); });
  }
}

void WeaponsInventory::InitShopTabs() {
  for (const Ref<ShopTab>& tab : _shopTabs) tab->Init();
}

void WeaponsInventory::SelectShopWeapon(const std::string& id) {
  const Weapon weapon = weaponsConfig->GetWeaponById(id);
  if (!weaponsConfig->IsOwned(id)) {
    ToggleBuyWeaponButton(true);
    selectedWeaponPriceText->text = std::to_string(weapon.price);
    buySelectedWeaponButton->interactable = WeaponTrade::CanBuy(*weaponsConfig, id);
    // The button is shared by all offers. If the old listener stayed, choosing one weapon and then
    // another would make a single tap try to buy both.
    buySelectedWeaponButton->clicked.Clear();
    buySelectedWeaponButton->clicked.Add(this, [this, id] { BuySelectedWeapon(id); });
  }
  Bus().Send(OnWeaponPreviewChanged{weapon, false});
}

void WeaponsInventory::BuySelectedWeapon(const std::string& id) {
  if (WeaponTrade::Buy(*weaponsConfig, id)) Show();
}

void WeaponsInventory::SelectWeapon(const std::string& id) {
  WeaponTrade::Equip(id);
  Show();
}

void WeaponsInventory::ToggleBuyWeaponButton(bool value) {
  buySelectedWeaponButton->Object().SetActive(value);
}

void WeaponsInventory::SetWeaponSprite(const Weapon& weapon) {
  playerShopPreview->SetCharacterWeapon(weapon, false);
  // Cells are matched by the name of their scene object, so the mark depends on that name being
  // the weapon's id.
  for (const Ref<SimpleInventoryItem>& cell : _inventoryItems)
    cell->ShowPreviewed(cell->Object().name == weapon.id);
  for (const Ref<ShopItem>& cell : _shopItems) cell->ShowPreviewed(cell->Object().name == weapon.id);
  // Stores the new weapon and compares it with the old one. A redraw that sends the same weapon
  // again still renews the marks above, but doesn't restart the animation.
  if (std::exchange(previewedWeapon, weapon).id == weapon.id) return;
  SceneObject& image = weaponPreviewSprite->Object();
  image.SetActive(true);
  weaponPreviewSprite->sprite = LoadWeaponIcon(weapon.id);
  weaponPreviewName->text = StringUtils::ToUpper(WeaponName(weapon));
  // A quick second choice would otherwise leave two sequences pulling at the same scale.
  weaponScaleSequence.Kill();
  weaponScaleSequence = Sequence(image);
  weaponScaleSequence.Append(Tweens::Scale(image, 0, 0.25f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(image, 1, 0.75f).SetEase(Ease::OutBack))
      .SetRealTime();
}

// Tab 0 is the weapon page. For tab 2 the loop shows skinTabs[1] and hides the rest; for tab 0 it
// looks for index -1, so every skin page is hidden.
void WeaponsInventory::OnSelectTab(int tabIndex) {
  MarkTab(tabIndex);
  ClearNews(ShopTab::ShopTabType(tabIndex));
  contents.at(0)->SetActive(tabIndex == 0);
  contents.at(1)->SetActive(tabIndex != 0);
  for (int i = 0; i < std::ssize(skinTabs); ++i) skinTabs[i]->SetActive(i == tabIndex - 1);
  if (tabIndex != 0) ToggleBuyWeaponButton(false); // or its price would pass for a skin's
  Bus().SendEnum(FerrowinEvents::ON_TAB_CHANGED);
}

void WeaponsInventory::MarkTab(int tabIndex) {
  // An index without a button throws here, before OnSelectTab has cleared news or switched pages.
  const Ref<Button> chosen = tabButtons.at(tabIndex);
  for (const Ref<Button>& tab : tabButtons)
    Ref(tab->GetComponent<UIImage>())->color = Color(1, 1, 1, tab == chosen ? 1 : kIdleTabAlpha);
  const Vec3 place = chosen->Object().LocalPosition();
  // Only x and y follow the tab. A tab at y 20 puts the marker at y -40, and the marker keeps its
  // own z.
  selected->SetLocalPosition({place.x, place.y - kMarkerDrop, selected->LocalPosition().z});
}

} // namespace Ferrowin
