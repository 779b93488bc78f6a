#pragma once

#include "backend/economy/loot_box_handler.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/loot_box_visuals.h"

namespace Ferrowin {

/// Presents an opened box: it drops in and opens, the rewards fly out one by one, and the back button comes
/// up. A tap skips to the end. It runs in game time.
class LootBoxOpeningSequence : public UIScreen {
 public:
  void LootBoxSequence(ItemRarity boxRarity, const std::vector<LootBoxHandler::LootItem>& gainedItems);
  void ClearScreen();

 private:
  void OnFrame() override;
  void AppendBoxDrop(const Rect& screen);
  void AppendTiles(const Rect& screen, const std::vector<LootBoxHandler::LootItem>& gainedItems);
  void LayOutTiles() const;

  Ref<SceneObject> boxHinge;
  Ref<RectTransform> lootBoxImage;
  Ref<Animator> lootBoxAnimator;
  Template lootBoxItemTemplate; ///< Inactive.
  Ref<RectTransform> itemsCollection;
  Ref<RectTransform> backButton;
  Ref<LootBoxAppearance> lootBoxAppearance;
  AUTHORED(LootBoxOpeningSequence, boxHinge, lootBoxImage, lootBoxAnimator, lootBoxItemTemplate,
           itemsCollection, backButton, lootBoxAppearance)

  std::vector<Ref<SceneObject>> itemsUI;
  Sequence s;
};

} // namespace Ferrowin
