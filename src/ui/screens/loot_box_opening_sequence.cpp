/*
 * Plays the opening of a loot box as one tween sequence. LootBoxSequence resets the screen, then
 * appends the box's drop, the tiles' flights and the back button's rise to the shared sequence s,
 * in playing order. The tiles made on the way are kept in itemsUI, which ClearScreen clears before
 * the next box. OnFrame completes s early when the pointer is pressed.
 */
#include "ui/screens/loot_box_opening_sequence.h"

#include "core/util/utility_extensions.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

namespace {

void SetY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }

Tween MoveY(RectTransform& rect, float y, float seconds) {
  return Tweens::AnchoredMoveAxis(rect, 1, y, seconds);
}

} // namespace

REGISTER_TYPE(LootBoxOpeningSequence, ClearScreen);

void LootBoxOpeningSequence::ClearScreen() {
  // Stopped before the tiles that its tweens move are cleared.
  s.Kill();
  boxHinge->SetLocalRotation(Euler(90, 0, 0));
  UtilityExtensions::ClearEngineObjectList(itemsUI);
  SetY(*backButton, RectTransform::AreaOf(Object()).Center().y - 0.25f * backButton->Height());
  backButton->Object().SetActive(true);
  lootBoxAnimator->SetTrigger("reset");
}

void LootBoxOpeningSequence::LootBoxSequence(ItemRarity boxRarity,
                                             const std::vector<LootBoxHandler::LootItem>& gainedItems) {
  Show();
  ClearScreen();
  // ClearScreen has just shown the button, so it is hidden again until the end of the sequence.
  backButton->Object().SetActive(false);
  lootBoxAppearance->SetLootBoxAppearance(boxRarity);

  const Rect screen = RectTransform::AreaOf(Object());
  s = Sequence(this);
  AppendBoxDrop(screen);
  s.AppendInterval(0.1f);
  AppendTiles(screen, gainedItems);
  s.AppendInterval(0.1f);
  const float centre = screen.Center().y;
  // A move of no length sets the button's starting place before it is shown. This is done on
  // completion because a skip runs no start callback.
  s.Append(MoveY(*backButton, centre - 0.33f * backButton->Height(), 0).OnComplete([this] {
    backButton->Object().SetActive(true);
  }));
  s.Append(MoveY(*backButton, centre, 0.75f));
}

void LootBoxOpeningSequence::AppendBoxDrop(const Rect& screen) {
  const float height = lootBoxImage->Height();
  // On a screen from -500 to 500, a box 400 high starts at 700 and lands at -180.
  SetY(*lootBoxImage, screen.max.y + 0.5f * height);
  s.Append(MoveY(*lootBoxImage, screen.min.y + 0.8f * height, 1).SetEase(Ease::OutBounce).OnComplete([this] {
    lootBoxAnimator->SetTrigger("open");
  }));
  s.AppendInterval(1);
}

void LootBoxOpeningSequence::AppendTiles(const Rect& screen,
                                         const std::vector<LootBoxHandler::LootItem>& gainedItems) {
  for (const auto& [name, info, sprite] : gainedItems) {
    SceneObject& tile = Instantiate(lootBoxItemTemplate, &itemsCollection->Object());
    Ref(tile.GetComponent<LootBoxItem>())->SetItem(name, info, sprite);
    itemsUI.emplace_back(tile);
  }
  // The layout has to come first: the loop below reads each tile's final place from it, and only
  // then moves the tile to the common starting point.
  LayOutTiles();
  SetY(*itemsCollection, screen.max.y - 0.33f * itemsCollection->Height());

  for (const Ref<SceneObject>& tile : itemsUI) {
    auto& rect = tile->GetOrAddComponent<RectTransform>();
    const Vec2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition({0, screen.min.y + 0.4f * lootBoxImage->Height()});
    // The tile stays inactive until its turn. Its growth is a separate tween outside s, and takes
    // the first half of the flight.
    s.Append(Tweens::AnchoredMove(rect, place, 0.5f).SetEase(Ease::InQuart).OnStart([tile] {
      tile->SetLocalScale(Vec3(0));
      tile->SetActive(true);
      Tweens::Scale(*tile, 1, 0.25f).SetEase(Ease::InOutSine);
    }));
    s.AppendInterval(0.2f);
  }
}

void LootBoxOpeningSequence::LayOutTiles() const {
  Ref(itemsCollection->GetComponent<LootBoxItemsCollection>())->ApplyLayout(itemsUI);
}

void LootBoxOpeningSequence::OnFrame() {
  if (!Input::Pointer().pressed || !s.IsPlaying()) return;
  // Completing s runs no start callbacks, so tiles whose flight hasn't begun are shown here.
  for (const Ref<SceneObject>& tile : itemsUI) tile->SetActive(true);
  lootBoxAnimator->Play("Opening", 1);
  s.Complete();
}

} // namespace Ferrowin
