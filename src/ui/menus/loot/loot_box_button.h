#pragma once

#include "backend/client/item_kinds.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Label;
struct Sprite;
} // namespace Engine

namespace Ferrowin {

class LootBoxScreen;

/// A slot's button: the gem price while its box unlocks, and "OPEN" once it is ready.
class LootBoxButton : public Component {
 public:
  void InitOpen(LootBoxScreen& rs, const std::string& ID, int myIndex, ItemRarity rarity);
  void InitPremiumPurchase(LootBoxScreen& rs, const std::string& ID, int myIndex, int premiumPrice,
                           ItemRarity rarity);
  void RefreshGems(int premiumPrice);
  void LockButton(bool isLocked);

 private:
  void SetUp(LootBoxScreen& screen, const std::string& id, int index, ItemRarity rarity, bool ready);
  void OpenLootBox();
  void BuyLootBox();
  void EnableButtonNormal() { SetWaiting(false); }
  void EnableButtonPremium() { SetWaiting(false); }
  void SetWaiting(bool waiting);
  void ShowFace();

  Ref<Label> buttonText;
  Ref<SceneObject> premiumDiamond;
  Ref<Button> button;
  // The second of each pair shows while a request is out.
  std::shared_ptr<Sprite> openingButton, openingSelected;
  std::shared_ptr<Sprite> premiumButton, premiumSelected;
  AUTHORED(LootBoxButton, buttonText, premiumDiamond, button, openingButton, openingSelected, premiumButton,
           premiumSelected)

  std::string myID;
  Ref<LootBoxScreen> lootBoxScreen;
  int _myIndex = 0;
  ItemRarity _rarity = ItemRarity::Common;
  bool _clicked = false;
  bool _ready = false;
};

} // namespace Ferrowin
