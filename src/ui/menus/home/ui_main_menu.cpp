/*
 * Runs the bottom bar's selection over the event bus. A pressed tab sends itself, and each tab
 * that has started, the sender included, compares the sent button with itself and updates its
 * look, so the tabs need no references to each other. UIMainMenu turns the shop's request and the
 * level select's showing into such selections.
 */
#include "ui/menus/home/ui_main_menu.h"

#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_button.h"

namespace Ferrowin {
namespace {

constexpr size_t kShopTab = 1;
constexpr float kLeastSolidAlpha = 0.001f;

} // namespace

REGISTER_TYPE(UIMainMenuButton, OnSelectedButton, ShowSelected);
REGISTER_TYPE(UIMainMenu, Init);

void UIMainMenuButton::OnStart() {
  Bus().Connect(this, HANDLER(UIMainMenuButton::OnMainMenuButtonSelected));
  activeImage->alphaHitTestThreshold = inactiveImage->alphaHitTestThreshold = kLeastSolidAlpha;
}

void UIMainMenuButton::OnSelectedButton() { Bus().Send(Ferrowin::OnMainMenuButtonSelected{this}); }

// The flag is up only during the send, so the handler has to run before Send returns for the sound
// to be left out.
void UIMainMenuButton::ShowSelected() {
  if (selected) return;
  quiet = true;
  OnSelectedButton();
  quiet = false;
}

void UIMainMenuButton::OnMainMenuButtonSelected(const Ferrowin::OnMainMenuButtonSelected& selection) {
  selected = selection.SelectedButton == this;
  if (selected && !quiet) PlayUiSound(UiSoundType::ButtonPressedPositive);
  SetButtonSelected();
}

void UIMainMenuButton::SetButtonSelected() {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool("Selected", selected);
  if (auto* group = GetComponent<CanvasGroup>()) group->interactable = !selected;
}

void UIMainMenu::Init() {
  // Content and OnStart can both call this; the second call must not connect the handlers again.
  if (std::exchange(_hasInitialized, true)) return;
  Bus().Connect<Ferrowin::OnShopScreenRequested>(this, HANDLER(UIMainMenu::OnShopScreenRequested));
  // An event without a button matches no tab, so all of them go dark.
  Bus().Connect(FerrowinEvents::ON_LEVEL_SELECT_SHOWN, this, [] { Bus().Send(OnMainMenuButtonSelected{}); });
}

void UIMainMenu::OnShopScreenRequested() {
  // Throws if the bar has fewer than two tabs.
  UIButton& shop = *_Buttons.at(kShopTab);
  if (shop.GetComponent<UIMainMenuButton>()->IsSelected()) return;
  Log::Info("Selected button {}", shop.Object().name);
  shop.Select();
}

} // namespace Ferrowin
