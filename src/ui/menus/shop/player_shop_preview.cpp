/*
 * Dresses and turns one displayed model in answer to bus events and pointer input. Skins and
 * weapons that are selected or tried on arrive as events and are put on it, and closing a popup
 * dresses it from the saved inventory again. Stepping through the weapons touches no model object
 * itself: it sends a preview event, which comes back to the handler connected here. `Init` makes
 * those connections, so it has to run before stepping can show anything. The swipe is handled per
 * frame, apart from the bus.
 */
#include "ui/menus/shop/player_shop_preview.h"

#include "backend/data/skins_config.h"
#include "backend/data/weapons_config.h"
#include "backend/economy/inventory.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/save/use_from_save.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/registry.h"
#include "gameplay/player/player_materials_applier.h"

namespace Ferrowin {
namespace {

/// Something for a click beside the preview to land on.
struct CharacterPreview : Component {
  void OnClick() {}

  Ref<PlayerShopPreview> playerShopPreview;
  AUTHORED(CharacterPreview, playerShopPreview)
};

} // namespace

REGISTER_TYPE(CharacterPreview, OnClick);
REGISTER_TYPE(PlayerShopPreview, SelectPreviousWeapon, SelectNextWeapon);

void PlayerShopPreview::Init(Ref<RectTransform> swipeRotationArea) {
  _swipeRotationArea = swipeRotationArea;
  // `Init` may run again, and a second round of connections would handle each event twice.
  // Connecting comes before `LoadWeapon`, whose event this object must hear to show the weapon.
  if (!std::exchange(_isInitialized, true)) Connect();
  LoadWeapon();
  playerMaterialsApplier->ApplyShaders(PlayerConfig::PlayerType::UI);
  ApplyOwnedCharacterSkins();
  ResetRotation();
}

void PlayerShopPreview::Connect() {
  Bus().Connect<OnSelectedCharacterChanged>(
      this, [this](const OnSelectedCharacterChanged& change) { Wear(change.CharacterSkin); });
  Bus().Connect<OnCharacterPreviewChanged>(
      this, [this](const OnCharacterPreviewChanged& change) { Wear(change.CharacterSkin); });
  Bus().Connect<OnWeaponPreviewChanged>(
      this, [this](const OnWeaponPreviewChanged& change) { SetCharacterWeapon(change.Weapon, false); });
  Bus().Connect(FerrowinEvents::ON_TAB_CHANGED, this, HANDLER(PlayerShopPreview::PlayPreviewAnimation));
  Bus().Connect<Ferrowin::OnCharacterClicked>(this, HANDLER(PlayerShopPreview::OnCharacterClicked));
  Bus().Connect<OnCustomPopupClosed>(this, HANDLER(PlayerShopPreview::ApplyOwnedCharacterSkins));
}

void PlayerShopPreview::LoadWeapon() {
  const WeaponsConfig& config = RequireService<WeaponsConfig>();
  const Weapon weapon = config.GetOwnedWeaponById(Inventory::Saved().currentWeapon);
  _selectedWeaponIndex = config.GetOwnedWeaponIndex(weapon);
  Bus().Send(OnWeaponPreviewChanged{weapon, true});
}

void PlayerShopPreview::StepWeapon(int direction) {
  const int owned = int(RequireService<WeaponsConfig>().GetOwnedWeapons().size());
  // With nothing owned no index is valid, and the lookup with `at` would throw.
  if (owned == 0) return;
  const int next = _selectedWeaponIndex + direction;
  // Wraps at both ends. With 3 owned, a step on from 2 gives 3 and so 0, and a step back from 0
  // gives -1 and so 2. From -1, a step on gives 0 and a step back gives 2.
  _selectedWeaponIndex = next < 0 ? owned - 1 : next >= owned ? 0 : next;
  SelectWeaponByIndex();
  PlayWeaponSelectedSound();
}

void PlayerShopPreview::SelectWeaponByIndex() {
  const std::vector<Weapon> owned = RequireService<WeaponsConfig>().GetOwnedWeapons();
  Bus().Send(OnWeaponPreviewChanged{owned.at(_selectedWeaponIndex), false});
}

void PlayerShopPreview::PlayWeaponSelectedSound() { PlayUiSound(UiSoundType::WeaponSelected); }

void PlayerShopPreview::SetCharacterWeapon(const Weapon& previewedWeapon, bool animate) {
  if (animate) animator->SetTrigger("ApplyWeapon");
  // Switches off each weapon but the one that matches, so an id missing from the list leaves the
  // hands empty.
  for (const WeaponKey& weapon : weapons) weapon._gameObject->SetActive(weapon.id == previewedWeapon.id);
}

void PlayerShopPreview::ApplyOwnedCharacterSkins() {
  RequireService<SkinsConfig>().Dress(Object(), Inventory::Saved());
}

void PlayerShopPreview::Wear(const Skin& skin) {
  RequireService<SkinsConfig>().SetCharacterSkin(Object(), skin);
}

void PlayerShopPreview::OnCharacterClicked() {
  // A click during a turn belongs to the swipe, and plays nothing.
  if (_rotating || !Object().IsActive()) return;
  animator->SetTrigger("MenuTap");
  animator->SetTrigger("Win");
}

void PlayerShopPreview::PlayPreviewAnimation() {
  animator->SetTrigger("Shop");
  animator->SetTrigger("Idle");
}

void PlayerShopPreview::OnFrame() {
  if (!_swipeRotationArea) return;
  const Input::Touch& pointer = Input::Pointer();
  // Kept until the next press, so a swipe that began inside the area goes on turning the model
  // after the pointer has left it.
  if (pointer.pressed) _startingPosition = pointer.position;
  if (pointer.released) _rotating = false;
  if (!pointer.held || pointer.moved.x == 0 ||
      !ScreenBounds(_swipeRotationArea->Object()).Contains(_startingPosition))
    return;

  // On a screen 1000 wide with a speed of 18000, a move of 100 gives 0.1 * 314.16, or about 31.4.
  // The share of the width makes the turn the same at any resolution.
  const float degrees = pointer.moved.x / float(Graphics::ScreenSize().x) * Radians(swipeRotationSpeed);
  Object().SetLocalRotation(Object().LocalRotation() * Euler(0, -degrees, 0));
  // Stays set while the pointer rests in mid-swipe, and is cleared on release.
  _rotating = true;
}

} // namespace Ferrowin
