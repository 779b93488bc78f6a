/*
 * Builds the page where the hero is dressed. The first Init connects the events and makes the
 * rows; each Init sets the weapon arrows and the preview and puts the character back in its normal
 * order. Choices and purchases arrive as events and are written to the saved record, while an
 * inventory update gives the rows fresh states. The popup's own events lift the character and put
 * it down again.
 */
#include "backend/client/play_fab_backend.h"
#include "backend/data/weapons_config.h"
#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/save/use_from_save.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/registry.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/customize/ui_customization_horizontal.h"
#include "ui/menus/shop/player_shop_preview.h"

namespace Ferrowin {
namespace {

// The header is both the row's title and its key in the map, so two rows must not share one. Rows
// are created in this order.
constexpr std::pair<const char*, ItemTag> kRows[] = {{"HATS", ItemTag::EquippableHead},
                                                     {"OUTFITS", ItemTag::EquippableBody},
                                                     {"HANDS", ItemTag::EquippableHands},
                                                     {"LEGS", ItemTag::EquippableLegs},
                                                     {"FEET", ItemTag::EquippableFeet}};

/// The hero beside a row of skin parts for each slot. What is owned is the backend's; what is worn is in the
/// player record.
class CharacterCustomizeScreen : public UIScreen {
 public:
  /// Opens the page.
  void Init() {
    // The exchange returns the old value, so set-up runs on the first opening alone and later ones
    // don't connect the handlers twice.
    if (!std::exchange(isInitialized, true)) SetUp();
    // With a single weapon there is nothing to step through, so both arrows are hidden.
    const bool hasChoice = RequireService<WeaponsConfig>().OwnedWeaponCount() > 1;
    selectPreviousWeapon->Object().SetActive(hasChoice);
    selectNextWeapon->Object().SetActive(hasChoice);
    LiftCharacter(false);
    playerShopPreview->Init(swipeArea);
    Show();
  }

 private:
  // The page connects before its items do, so that they find an equip already stored when they redraw.
  void SetUp() {
    // A purchase that failed leaves the record alone.
    Bus().Connect<OnCharacterBought>(this, [](const OnCharacterBought& purchase) {
      if (purchase.Result) SetCurrentCharacterSkin(purchase.CharacterSkin);
    });
    Bus().Connect<OnSelectedCharacterChanged>(this, [](const OnSelectedCharacterChanged& change) {
      SetCurrentCharacterSkin(change.CharacterSkin);
    });
    // Ownership may have changed, so the rows are filled again and a part now owned loses its
    // price tag.
    Bus().Connect(BackendEvents::OnInventoryUpdated, this, HANDLER(CharacterCustomizeScreen::InitSkins));
    Bus().Connect<OnCustomPopupClosed>(this, [this] { LiftCharacter(false); });
    Bus().Connect<OnCustomPopupShow>(this, [this] { LiftCharacter(true); });
    buttonCharacter->clicked.Add(this, [] { Bus().Send(OnCharacterClicked{}); });
    selectPreviousWeapon->clicked.Add(playerShopPreview.Get(), &PlayerShopPreview::SelectPreviousWeapon);
    selectNextWeapon->clicked.Add(playerShopPreview.Get(), &PlayerShopPreview::SelectNextWeapon);
    InitSkins();
  }

  void InitSkins() {
    for (const auto& [header, slot] : kRows) {
      // Looking up a missing header adds an empty reference, which the next lines fill. Later
      // calls find the row and just refresh it.
      Ref<UICustomizationHorizontal>& row = _customizationItems[header];
      if (!row)
        row = Instantiate(customizationContentTemplate, customizationContentParent.Get())
                  .GetComponent<UICustomizationHorizontal>();
      row->Init(header, *itemsScrollRect, SkinsOnOffer(slot));
    }
  }

  static void SetCurrentCharacterSkin(const Skin& skin) {
    // A part that the backend doesn't list as the player's is never stored as worn.
    if (!RequireService<PlayFabBackend>().GetItemById(skin.id)) return;
    auto [inventory, save] = UseFromSave<Inventory>();
    inventory->SetSelectedSkin(skin.itemTag, skin.id);
    // The change to the record is handed back to be saved; items that redraw on the same event
    // read the saved record.
    save(*inventory);
  }

  /// The character is drawn in front of the popup that tries things on it.
  void LiftCharacter(bool lifted) { buttonCharacter->GetComponent<Canvas>()->overrideSorting = lifted; }

  Template customizationContentTemplate;
  Ref<SceneObject> customizationContentParent;
  // The page's outer scroll view, to which the rows pass the drags that they don't take
  // themselves.
  Ref<ScrollRect> itemsScrollRect;
  Ref<Button> selectPreviousWeapon;
  Ref<Button> selectNextWeapon;
  Ref<PlayerShopPreview> playerShopPreview;
  Ref<RectTransform> swipeArea;
  Ref<Button> buttonCharacter; // its canvas has the sorting order that lifts it
  AUTHORED(CharacterCustomizeScreen, customizationContentTemplate, customizationContentParent,
           itemsScrollRect, selectPreviousWeapon, selectNextWeapon, playerShopPreview, swipeArea,
           buttonCharacter)

  bool isInitialized = false;
  // Rows by header, kept so that a refresh reuses them.
  std::map<std::string, Ref<UICustomizationHorizontal>> _customizationItems;
};

} // namespace

REGISTER_TYPE(CharacterCustomizeScreen, Init);

} // namespace Ferrowin
