#pragma once

#include "backend/client/item_kinds.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class UIPopup;
} // namespace Engine

namespace Ferrowin {

class LootBoxSprite;

/// Presents the day's box, which the player owns already. False when the scene has no popup for it.
class DailyRewardPopup : public Component {
 public:
  /// Makes the popup and shows it.
  static bool Present(ItemRarity rarity);

  void Init(UIPopup& popup, ItemRarity rarity);
  void DelayedOnShopScreenRequest() { StartRoutine(WaitAndPress()); }

 private:
  void ClearScreen();
  void RunSequence();
  void LightRays();
  Routine WaitAndPress();

  Ref<SceneObject> lootBox;
  Ref<SceneObject> backgroundRays;
  std::vector<Ref<SceneObject>> sparkles;
  Ref<Button> closeButton;
  Ref<LootBoxSprite> lootBoxSprite;
  AUTHORED(DailyRewardPopup, lootBox, backgroundRays, sparkles, closeButton, lootBoxSprite)

  Sequence _sequence;
  ItemRarity _rarity = ItemRarity::Common;
};

} // namespace Ferrowin
