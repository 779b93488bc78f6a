/*
 * Lists the skin parts of a slot and fills a row with an item for each. The list joins the
 * config's skins with the backend's ownership, and the popup browses the same list. Tapping an
 * owned item announces it as selected, on which the items redraw from the saved record; tapping
 * another opens the popup.
 */
#include "ui/menus/customize/ui_customization_horizontal.h"

#include "backend/client/play_fab_backend.h"
#include "backend/data/skins_config.h"
#include "backend/economy/inventory.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/save/use_from_save.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_popup.h"
#include "ui/menus/customize/customization_popup.h"
#include "ui/menus/customize/scroll_rect_nested.h"

namespace Ferrowin {

REGISTER_TYPE(UICustomItem);
REGISTER_TYPE(UICustomizationHorizontal);

std::vector<Skin> SkinsOnOffer(ItemTag slot) {
  std::vector<Skin> skins = RequireService<SkinsConfig>().GetSkinsBySkinType(slot);
  for (Skin& skin : skins) {
    // An item that the backend finds for the player counts as owned.
    if (RequireService<PlayFabBackend>().GetItemById(skin.id)) skin.state = Availability::Available;
  }
  // Being stable, the sort keeps the config's order within a rarity, so the row and the popup
  // agree on what comes next.
  std::ranges::stable_sort(skins, {}, &Skin::rarity);
  return skins;
}

void UICustomItem::Init(const Ferrowin::Skin& skin) {
  // There is no skin before the first Init, so refreshing an item doesn't connect it again.
  if (_skin.id.empty()) Bus().Connect<OnSelectedCharacterChanged>(this, HANDLER(UICustomItem::RefreshButton));
  _skin = skin;
  Object().name = skin.id;
  image->sprite = RequireService<SkinsConfig>().LoadSkinIcon(skin.id);
  priceAmount->text = std::to_string(skin.price);
  RefreshButton();
}

void UICustomItem::RefreshButton() {
  const bool owned = _skin.state == Availability::Available;
  // Read from the record, so a new choice must be stored before this runs. Exactly one of the
  // three marks below is then on.
  const bool worn = owned && Inventory::Saved().IsSkinSelected(_skin.id);
  priceTag->SetActive(!owned);
  unselectedOwned->SetActive(owned && !worn);
  selectedFrame->SetActive(worn);
}

void UICustomItem::Click() {
  Button::Click();
  PlayUiSound(UiSoundType::ButtonPressedPositive);
  if (_skin.state == Availability::Available) {
    Bus().Send(OnSelectedCharacterChanged{_skin});
  } else {
    ShowCustomizationPopup(_skin);
  }
}

void UICustomItem::ShowCustomizationPopup(const Ferrowin::Skin& skin) {
  UIPopup* popup = UIPopup::GetPopup("CustomizationPopup");
  if (!popup) return;
  // The popup is shown first and then filled, and filling it also announces the part to listeners.
  popup->Show();
  popup->GetComponent<CustomizationPopup>()->Init(skin);
}

void UICustomizationHorizontal::Init(const std::string& headerTitle, ScrollRect& parentScrollRect,
                                     const std::vector<Skin>& skins) {
  title->text = headerTitle;
  scrollRectNested->parentScrollRect = parentScrollRect;
  for (const Skin& skin : skins) {
    // Items are matched by skin id, so filling the row again updates those it has and adds just
    // the new ones at the end.
    auto item = std::ranges::find(_uiCustomItems, skin.id,
                                  [](const Ref<UICustomItem>& each) { return each->SkinId(); });
    if (item == _uiCustomItems.end())
      item = _uiCustomItems.emplace(item,
                                    Instantiate(itemTemplate, itemParent.Get()).GetComponent<UICustomItem>());
    (*item)->Init(skin);
  }
}

} // namespace Ferrowin
