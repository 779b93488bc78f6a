/*
 * Runs a button that either opens a finished box or sells an early opening for gems. InitOpen and
 * InitPremiumPurchase both go through SetUp, which keeps the box's data and binds the click
 * handler for that mode. A press marks the button as waiting and passes the request to the screen,
 * together with a callback that takes the mark off again.
 */
#include "ui/menus/loot/loot_box_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "ui/menus/loot/loot_box_screen.h"

namespace Ferrowin {

REGISTER_TYPE(LootBoxButton);

void LootBoxButton::InitOpen(LootBoxScreen& rs, const std::string& ID, int myIndex, ItemRarity rarity) {
  SetUp(rs, ID, myIndex, rarity, true);
  buttonText->text = "OPEN";
}

void LootBoxButton::InitPremiumPurchase(LootBoxScreen& rs, const std::string& ID, int myIndex,
                                        int premiumPrice, ItemRarity rarity) {
  SetUp(rs, ID, myIndex, rarity, false);
  RefreshGems(premiumPrice);
}

void LootBoxButton::SetUp(LootBoxScreen& screen, const std::string& id, int index, ItemRarity rarity,
                          bool ready) {
  lootBoxScreen = screen;
  myID = id;
  _myIndex = index;
  _rarity = rarity;
  _ready = ready;
  premiumDiamond->SetActive(!ready);
  // A button is set up anew as its box changes state, so the old handler goes first. Left in
  // place, it would still try to buy a box that is ready.
  button->clicked.Clear();
  button->clicked.Add(this, ready ? &LootBoxButton::OpenLootBox : &LootBoxButton::BuyLootBox);
  // SetUp leaves _clicked alone, so a button set up again during a request still refuses presses
  // until the callback.
  ShowFace();
}

void LootBoxButton::RefreshGems(int premiumPrice) { buttonText->text = std::to_string(premiumPrice); }

void LootBoxButton::LockButton(bool isLocked) { button->interactable = !isLocked; }

// The page outlives its buttons' requests: a reply for a destroyed page is dropped.
void LootBoxButton::OpenLootBox() {
  if (_clicked) return;
  SetWaiting(true);
  lootBoxScreen->OpenRewardBox(
      myID, _myIndex, [this] { EnableButtonNormal(); }, _rarity);
}

void LootBoxButton::BuyLootBox() {
  if (_clicked) return;
  SetWaiting(true);
  lootBoxScreen->OpenRewardBoxPremium(
      myID, _myIndex, [this] { EnableButtonPremium(); }, _rarity);
}

void LootBoxButton::SetWaiting(bool waiting) {
  _clicked = waiting;
  LockButton(waiting);
  ShowFace();
}

// The timer may run out while a gem request is out, so the face follows the state rather than the request.
void LootBoxButton::ShowFace() {
  const auto& idle = _ready ? openingButton : premiumButton;
  const auto& waiting = _ready ? openingSelected : premiumSelected;
  button->GetComponent<UIImage>()->sprite = _clicked ? waiting : idle;
}

} // namespace Ferrowin
