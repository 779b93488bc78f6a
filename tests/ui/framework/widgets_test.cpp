/*
 * Tests small interface parts one at a time, each in a scene written inline. Show puts the given
 * children on a canvas and steps once so that they are laid out; the tests then tap, drag or call
 * the part and look at the scene, the time scale or the events it sent.
 */
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/services/service_locator.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/timing/time.h"
#include "engine/views/ui_popup.h"
#include "support/scene_test.h"
#include "ui/framework/canvas_helper.h"
#include "ui/framework/lift_ui_element.h"
#include "ui/framework/ui_utils.h"
#include "ui/hud/aim_visuals.h"
#include "ui/menus/loot/daily_reward_popup.h"
#include "ui/menus/loot/loot_box_slot.h"
#include "ui/menus/shop/shop_item.h"
#include "ui/screens/loot_box_opening_sequence.h"

namespace Ferrowin {
namespace {

class Widgets : public SceneTest {
 protected:
  Widgets() {
    RegisterService<IEventManager>(std::make_shared<EventManager>());
    Graphics::SetScreenSize({1080, 1920});
  }

  void Show(const std::string& children) {
    Load("{Canvas: {}, children: [" + children + "]}");
    Step();
  }
};

TEST_F(Widgets, AScreenAnnouncesItselfFirstAndHoldsTimeOnceHoweverOftenItIsShown) {
  // Loaded inactive, so that the first Show is what brings the screen up.
  auto& screen = *Load("{active: false, UIScreen: {}}").GetComponent<UIScreen>();
  std::string heard;
  // Visibility at the moment of the event tells the two calls apart: on the first Show the screen
  // is not yet visible, on the second it already is.
  Bus().Connect<OnShowScreen>(&screen, [&] { heard += screen.IsVisible() ? "again " : "early "; });
  screen.OnScreenHidden.Add(screen, [&] { heard += "hidden"; });
  screen.Show();
  screen.Show();
  RunFor(0.3);
  EXPECT_EQ(Time::Scale(), 0);
  screen.Hide();
  // Time runs again after this although Show was called twice, so the hold on time is not counted
  // per call. "hidden" is heard once for the two calls.
  screen.Hide();
  RunFor(0.25);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(heard, "early again hidden");

  // A screen destroyed while it is shown must give time back too, without Hide ever being called.
  screen.Show();
  Destroy(screen.Object());
  Step(2);
  EXPECT_EQ(Time::Scale(), 1);
}

// Stores the awaited answer through a pointer, so the optional stays empty as long as the question
// is open and must outlive the routine.
Routine Keep(Task<bool> question, std::optional<bool>* answer) { *answer = co_await question; }

TEST_F(Widgets, TheFirstClickAnswersOkOrCancel) {
  Show("{name: Ok, Button: {}}, {name: Cancel, Button: {}}");
  std::optional<bool> answer;
  StartTask(nullptr, Keep(UIUtils::ButtonOk(Find<Button>("Ok"), Find<Button>("Cancel")), &answer));
  // Both clicks come before the next step. The answer is false, for Cancel, so the later click on
  // Ok does not replace it.
  Find<Button>("Cancel").Click();
  Find<Button>("Ok").Click();
  Step();
  EXPECT_EQ(answer, false);
}

TEST_F(Widgets, ALiftedButtonIsInFrontUntilItIsPutBack) {
  Show("{name: Low, Rect: {size: 100}, Button: {}}, {from: ui/dim}");
  int clicks = 0;
  Find<Button>("Low").clicked.Add(nullptr, [&] { ++clicks; });
  LiftUIElement lift(Find<RectTransform>("Low"));
  Tap({540, 960});
  // The tap before this reaches Low through the lift without its own click handler being called;
  // the same tap afterwards counts. That makes one click in all, and the lift's helper object is
  // gone.
  lift.RemoveLift();
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Scenes::FindObject("UILift_Low"));
}

TEST_F(Widgets, AnExtendedButtonActsOnlyWhenReleasedOverIt) {
  Show(
      R"-({name: Mark}, {Rect: {size: 100}, ButtonExtension: {buttonTransform: ., onPointerUp: "Mark:SetActive(false)"}})-");
  // The press begins on the button but is let go outside it, so Mark stays. Below, the pointer
  // leaves and returns before the release, and that counts.
  Drag({540, 960}, {900, 960});
  EXPECT_TRUE(Scenes::FindObject("Mark"));
  Press({540, 960});
  MoveTo({900, 960});
  MoveTo({540, 960});
  Release({540, 960});
  EXPECT_FALSE(Scenes::FindObject("Mark"));
}

TEST_F(Widgets, TheSafeAreaBecomesAnchors) {
  // The screen is 1920 high, so 96 / 1920 = 0.05 and 1824 / 1920 = 0.95 become the lower and upper
  // anchors. The width is not cut.
  Canvas::safeArea() = Rect{{0, 96}, {1080, 1824}};
  Show("{name: Safe, Rect: {}, CanvasHelperBehavior: {}}");
  EXPECT_EQ(Find<RectTransform>("Safe").AnchorMin(), Vec2(0, 0.05f));
  EXPECT_EQ(Find<RectTransform>("Safe").AnchorMax(), Vec2(1, 0.95f));
  // Has to be announced before the Load below, which puts the component on an object without a
  // canvas or rectangle.
  ExpectError("Canvas or Rect Transform null!");
  Load("{CanvasHelperBehavior: {}}");
}

TEST_F(Widgets, TheAimLineSpansTheDrag) {
  Show(R"({name: Aim, AimVisuals: {originImg: A, touchImg: A, line: Line},
           children: [{name: A, Image: {}}, {name: Line, Image: {sprite: ui/circle}}]})");
  Find<AimVisuals>("Aim").SetPoints({740, 100}, {100, 100});
  EXPECT_FLOAT_EQ(Find("Line").LocalScale().y, 3);
  // The line's up axis points from the second point to the first, here along positive x.
  EXPECT_NEAR(Find("Line").Up().x, 1, 1e-5f);
}

TEST_F(Widgets, ASkippedBoxOpeningEndsWhereAFullOneDoes) {
  Show("{name: Opening, from: screens/loot_box_opening, active: false}");
  // The sequence is loaded inactive, so the search has to include inactive objects.
  auto& opening = *Scenes::FindFirst<LootBoxOpeningSequence>(Search::All);
  // Plays the opening, waits as told and collects where the pieces stand in whole pixels: the
  // back, the lid and the three item tiles, five places in all. The 0.5 rounds the tiles' corners
  // to the nearest pixel instead of cutting them off.
  const auto present = [&](const std::function<void()>& wait) {
    opening.LootBoxSequence(ItemRarity::Epic, std::vector<LootBoxHandler::LootItem>(3));
    wait();
    std::vector<Vec2i> places{Find("Back").Position2D(), Find("EpicLid").Position2D()};
    for (const LootBoxItem* tile : Scenes::FindAll<LootBoxItem>())
      places.emplace_back(ScreenBounds(tile->Object()).min + 0.5f);
    return places;
  };
  const auto full = present([&] { RunFor(5.2); });
  EXPECT_EQ(full.size(), 5u);
  EXPECT_FALSE(Scenes::FindObject("RareLid"));
  // A tap 0.3 s into the sequence skips the rest, and each piece must still end where it does
  // after the full 5.2 s.
  EXPECT_EQ(present([&] { RunFor(0.3), Tap({10, 10}); }), full);
}

TEST_F(Widgets, ABadgeWithFewerIconsThanSlotsLeavesTheOthersOut) {
  Show("{LootBoxNotification: {slotImage: [Pip]}, children: [{name: Pip, from: ui/image}]}");
  // There is one icon, for slot 0. Updates for a negative slot and for slots beyond the icons must
  // be ignored rather than used as an index.
  for (const int slot : {-1, 1, 3}) EXPECT_NO_THROW(Bus().Send(OnLootBoxSlotUpdated{slot})) << slot;
}

TEST_F(Widgets, ACellSwitchedBeforeItIsFilledInSaysSo) {
  ExpectError("has no button to switch");
  Load("{name: Cell, ShopItem: {}}").GetComponent<ShopItem>()->ButtonsInteractable(false);
}

TEST_F(Widgets, TheDailyBoxWearsItsRarityBeforeItIsSeenAndTheButtonComesOnceItHasArrived) {
  ASSERT_TRUE(DailyRewardPopup::Present(ItemRarity::Epic));
  const SceneObject& popup = UIPopup::Top()->Object();
  const SceneObject& box = *popup.FindBelow("DailyBox");
  const SceneObject& collect = *popup.FindBelow("Collect");
  EXPECT_FALSE(box.IsActive());
  // The sprite is checked after each step, including the one in which the box appears, so a single
  // frame with another picture would fail. The time limit ends the loop if the box never comes.
  while (!box.IsActive()) {
    Step();
    EXPECT_EQ(box.GetComponent<UIImage>()->sprite, Sprite::Load("ui/box_epic"));
    ASSERT_LT(Time::Now(), 1);
  }
  EXPECT_FALSE(collect.IsActive());
  RunFor(0.6);
  EXPECT_TRUE(collect.IsActive());
}

} // namespace
} // namespace Ferrowin
