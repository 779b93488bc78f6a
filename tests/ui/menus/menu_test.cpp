/*
 * Plays the menu through scripted taps and drags, against a title whose database the tests can
 * also change directly. The Arrive helpers first win missions and collect boxes or tokens; a test
 * then uses the tabs, popups and shop, and compares the labels and buttons with what the client
 * holds. Some tests alter the account behind the client's back, so that its next request is
 * refused. Others play an earlier run first and check what the next start finds.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>

#include "backend/client/play_fab_backend.h"
#include "backend/data/tutorial_config.h"
#include "backend/economy/inventory.h"
#include "core/device/localization_data.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/save/use_from_save.h"
#include "drive/targets.h"
#include "engine/assets/resources.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/sprite.h"
#include "engine/timing/time.h"
#include "engine/views/ui_view.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "support/environment.h"
#include "support/game_test.h"
#include "ui/menus/home/ui_main_menu.h"
#include "ui/menus/loot/loot_box_slot.h"
#include "ui/menus/shop/player_shop_preview.h"
#include "ui/menus/shop/skins_inventory.h"
#include "ui/screens/loot_box_visuals.h"

namespace Ferrowin {
namespace {

class Menu : public GameTest {
 protected:
  /// Three missions, which bring two boxes, and the daily reward, which brings a third.
  void ArriveWithBoxes() {
    // Missions count from 0, so these are 0, 1 and 2; the last one ends at the menu instead of
    // going on.
    Do("solve; claim; tap NextLevel; until mission 1; solve; claim; tap NextLevel; until mission 2; solve; "
       "claim; tap Menu");
    Do("until popup DailyRewardPopup; until buttons Collect; tap Collect; wait 0.5");
  }
  // Dragging a box from the pool onto a slot starts its timer.
  void StartBox(const char* slot) { Do(fmt::format("drag CommonPool {}; wait 1", slot)); }
  void OpenBox(const char* slot) {
    // The Back button appears when the opening has been presented, so waiting for it covers an
    // opening of any length.
    Do(fmt::format("tap {}/Open; until buttons Back; wait 1; tap Back; wait 0.5", slot));
  }
  /// Opens both common boxes, which hold tokens enough for a weapon and for the hero.
  void ArriveWithTokens() {
    ArriveWithBoxes();
    Do("tap BoxesTab; wait 0.5");
    StartBox("Slot1");
    StartBox("Slot3");
    // Opened before its time is up, which is paid for with gems, while the box in Slot1 goes on
    // waiting.
    OpenBox("Slot3");
    // 600 s is more than a common box takes, so Slot1 becomes ready. The wait lets the labels
    // catch up with the calendar.
    Do("skip 600; wait 1.5");
    EXPECT_EQ(TextOf("Slot1/Filled/Open/Row/Caption"), "OPEN");
    EXPECT_EQ(TextOf("BoxTimer"), "READY TO OPEN");
    EXPECT_TRUE(SceneTest::Find<UIImage>("Ready1").sprite) << "the tab's dot";
    EXPECT_FALSE(SceneTest::Find<UIImage>("Ready3").sprite);
    EXPECT_FALSE(Shows("Slot3/Filled")) << "a box opened with gems must not come back as ready";
    OpenBox("Slot1");
  }

  static std::string UpgradableWeapon() {
    return Drive::StateSays("buttons", "bazooka") ? "bazooka" : "grenade";
  }
  static std::string TextOf(const char* path) { return SceneTest::Find<Label>(path).text; }
  static PlayFabBackend& Backend() { return RequireService<PlayFabBackend>(); }
  // Adds up the ranks of all weapons, so a test need not know which one was upgraded.
  static int WeaponRanks() {
    int ranks = 0;
    for (const ItemInstance& weapon : Backend().GetInventoryItemsByClass(ItemClass::Weapon))
      ranks += Backend().GetItemRank(weapon.ItemInstanceId);
    return ranks;
  }

  /// Changes the account without the client's knowing.
  void Tamper(const char* sql) {
    // Opens a second connection to the title's database beside the title's own. It waits up to
    // 2000 ms for a lock, and is closed again at the end of the statement.
    SQLite::Database(folder.Path() + "/title.db", SQLite::OPEN_READWRITE, 2000).exec(sql);
  }
};

TEST_F(Menu, WhatIsWonBoughtAndUpgradedIsKeptOverARestart) {
  // What happens in here ends with that run. The checks after it see only what was stored and read
  // again at the next start.
  InAnEarlierRun([this] {
    ArriveWithTokens();
    Do("tap UpgradesTab; wait 0.5; tap " + UpgradableWeapon() +
       "; wait 0.5; tap BuyUpgrade; tap ReRoll; tap Accept; wait 1");
    Do("expect popup none; tap UpgradeHero; wait 0.5; tap BuyUpgrade; tap Accept; wait 1; expect popup none");
    // The label is compared with the client's own count, so a price that was deducted in one place
    // and not in the other shows up.
    EXPECT_EQ(TextOf("Coins/counter/Amount"), std::to_string(Count("coins"))) << "the hero's price is paid";
    // The coin counter leads to the shop. Time scale 1 shows that no closed popup still holds the
    // game's time.
    Do("tap Coins; wait 0.5; tap brix_farmer_head; wait 0.5; tap BuyPart; wait 1; expect popup none; expect "
       "timeScale 1");
    EXPECT_TRUE(Shows("brix_farmer_head/Worn"));
    EXPECT_EQ(TextOf("Coins/counter/Amount"), std::to_string(Count("coins")));
  });

  // Three missions at three stars each make 9.
  Do("until scene MainMenu; expect stars 9; until buttons Missions");
  EXPECT_EQ(WeaponRanks(), 1);
  EXPECT_EQ(Backend().GetCharacterAttribute("rank"), 1);
  EXPECT_EQ(Backend().GetInventoryItemsByClass(ItemClass::Weapon).size(), 2u);
  Do("tap Missions; until buttons Hint; wait 0.5; tap Hint; wait 0.5; tap Mission1-1; until scene Game; "
     "begin");
  // The hero in the mission must wear the hat bought in the menu, and no longer the basic one; the
  // two are parts of the same model, switched on and off.
  const SceneObject& hero = FWGame::current()->hero->Object();
  EXPECT_TRUE(hero.FindBelow("brix_farmer_head")->IsActive());
  EXPECT_FALSE(hero.FindBelow("brix_basic_head")->IsActive());
}

TEST_F(Menu, ARefusedRequestShowsWhatTheTitleHoldsAndLeavesItsScreenUsable) {
  ExpectError("Insufficient funds"); // a refused purchase logs the title's message
  ArriveWithTokens();
  // Each is spent elsewhere, which the client learns only from the refusal.
  Do("tap UpgradesTab; wait 0.5");
  // The hero's tokens are stored under another name than his button has, hence the translation
  // from characterxp to UpgradeHero.
  for (const std::string& token : {UpgradableWeapon(), std::string("characterxp")}) {
    const std::string item = token == "characterxp" ? "UpgradeHero" : token;
    // The client still believes it has the tokens, so it offers the upgrade and sends the request.
    // The count of 0 checked afterwards can have reached it only through the refusal.
    Tamper(fmt::format("UPDATE counts SET amount = 0 WHERE kind = 'token' AND key = '{}'", token).c_str());
    Do("tap " + item + "; wait 0.5; tap BuyUpgrade; tap Accept; wait 1; tap Close; wait 0.5");
    EXPECT_EQ(Backend().GetUpgradeTokens(token), 0);
  }
  // Empties coins and gems alike. The client goes on showing the old amounts until the purchase
  // below is refused.
  Tamper("UPDATE counts SET amount = 0 WHERE kind = 'balance'");
  Do("wait 0.5; tap ShopTab; wait 0.5; tap brix_farmer_head; wait 0.5; tap BuyPart; wait 1; expect coins 0; "
     "expect gems 0; expect buttons BuyPart");
  // The dearest hat is beyond the purse: "Get funds" only closes the popup, and the hat comes off again.
  Do("tap PreviousPart; tap PreviousPart; tap BuyPart; wait 0.5; expect popup none; expect coins 0");
  // Trying on a hat puts it on the model at once, so giving up the purchase has to put the basic
  // one back both in the list and on the stand.
  EXPECT_TRUE(Shows("brix_basic_head/Worn"));
  EXPECT_TRUE(SceneTest::Find("WardrobeStand").FindBelow("brix_basic_head")->IsActive());
}

/// The client learns from a refusal that the tokens were spent elsewhere: the popup stays open at "Buy Now",
/// and its buttons take what is left to do.
TEST_F(Menu, AFailedUpgradeLeavesThePopupAtItsPromptWithButtonsAsTheItemNowStands) {
  ArriveWithTokens();
  Entity listener;
  std::vector<std::pair<bool, std::string>> weaponResults, heroResults;
  int replySounds = 0;
  // Weapons and the hero report through different events, so each has a list of its own, and Row
  // points to the one to check.
  Bus().Connect<OnWeaponAttributeUpgraded>(&listener, [&](const OnWeaponAttributeUpgraded& record) {
    weaponResults.emplace_back(record.Result, record.AttributeKey);
  });
  Bus().Connect<OnPlayerAttributeUpgraded>(&listener, [&](const OnPlayerAttributeUpgraded& record) {
    heroResults.emplace_back(record.Result, record.AttributeKey);
  });
  Bus().Connect<OnUiSound>(&listener, [&](const OnUiSound& sound) {
    // Counts the sound of a payment and that of a refusal alike, since the reply to a failed
    // upgrade must cause neither.
    replySounds += sound.SoundType == OnUiSound::UiSoundType::PaymentConfirmed ||
                   sound.SoundType == OnUiSound::UiSoundType::ButtonPressedNegative;
  });
  struct Row {
    std::string token, item;
    std::vector<std::pair<bool, std::string>>* results;
    const char* offer;
    bool acceptAndReRoll; ///< A weapon's follow whether it can still be upgraded, the hero's are freed.
  };
  Do("tap UpgradesTab; wait 0.5");
  // The offers are the attributes that the events must name: Accuracy for the weapon and salary
  // for the hero.
  for (const Row& row : {Row{UpgradableWeapon(), UpgradableWeapon(), &weaponResults, "Accuracy", false},
                         Row{"characterxp", "UpgradeHero", &heroResults, "salary", true}}) {
    Tamper(
        fmt::format("UPDATE counts SET amount = 0 WHERE kind = 'token' AND key = '{}'", row.token).c_str());
    const int coins = int(Count("coins"));
    Do("tap " + row.item + "; wait 0.5; tap BuyUpgrade; wait 0.1; expect buttons Accept; tap Accept; wait 1");
    // Exactly one event, with a false result: a refusal is reported once and still says which
    // attribute was meant.
    EXPECT_EQ(*row.results, (std::vector<std::pair<bool, std::string>>{{false, row.offer}})) << row.item;
    ASSERT_TRUE(Shows("UpgradePopup")) << row.item;
    EXPECT_TRUE(Shows("BuyUpgrade") && !Shows("Accept")) << row.item << ": back at the prompt";
    const auto interactable = [](const char* button) {
      // Looks below the popup itself, because Accept is hidden at the prompt and must be found all
      // the same.
      return SceneTest::Find("UpgradePopup").FindBelow(button)->GetComponent<Button>()->interactable;
    };
    // Without tokens there is nothing to buy, so the prompt is shown with its button disabled.
    EXPECT_FALSE(interactable("BuyUpgrade")) << row.item;
    for (const char* button : {"Accept", "ReRoll"})
      EXPECT_EQ(interactable(button), row.acceptAndReRoll) << row.item << " " << button;
    EXPECT_EQ(Count("coins"), coins) << row.item;
    Do("tap Close; wait 0.5");
  }
  EXPECT_EQ(replySounds, 0) << "a reply sounds nothing";
}

TEST_F(Menu, TheTopBarCountsEachChangeUpAndEndsAtTheClientsBalance) {
  Do("menu; wait 1");
  // A reference into the client's balances. The test writes to it and sends the event itself, so
  // no request to the title is involved.
  int& coins = Backend().VirtualCurrency[PlayFabBackend::CURRENCY_SOFT];
  const auto shown = [] { return std::stoi(TextOf("Coins/counter/Amount")); };
  const auto change = [&](int balance) {
    coins = balance;
    Bus().SendEnum(BackendEvents::OnInventoryUpdated);
  };
  // Let this count run out, so that the next one starts from a known 120.
  change(120);
  Do("wait 1");
  ASSERT_EQ(shown(), 120);

  change(170);
  EXPECT_EQ(shown(), 170) << "set at once, before the count's first step";
  // Announces the same balance again, as two replies in a row would. The label already reads 170,
  // so no second count starts and the first goes on from 120.
  change(170);
  Do("wait 0.3");
  EXPECT_GT(shown(), 120);
  EXPECT_LT(shown(), 170) << "one count, from 120: the second change found the label at 170";

  // Comes 0.3 s into the last count, before it has ended, so the new count takes over from a label
  // that is still moving.
  change(270);
  Do("wait 0.1");
  const int second = shown();
  EXPECT_GT(second, 120);
  EXPECT_LT(second, 270);
  coins = 275; // unannounced: the end of each count shows what the client holds
  Do("wait 0.7");
  EXPECT_EQ(shown(), 275);
}

TEST_F(Menu, TheTopBarsTimerCountsDownKeepsToTheCalendarAndEndsReady) {
  ArriveWithBoxes();
  Do("tap BoxesTab; wait 0.5");
  StartBox("Slot1");
  // Turns "02m 05s" into 125 and "45s" into 45. Any other text, such as the one for a ready box,
  // gives -1, which fails the checks that follow.
  const auto secondsShown = [] {
    std::smatch parts;
    const std::string text = TextOf("BoxTimer");
    if (!std::regex_match(text, parts, std::regex("(?:(\\d\\d)m )?(\\d\\d)s"))) return -1;
    return (parts[1].matched ? std::stoi(parts[1]) * 60 : 0) + std::stoi(parts[2]);
  };
  const int started = secondsShown();
  // Leaves room for the whole test: about 123 s pass below, and the timer must still be counting
  // then.
  ASSERT_GT(started, 130) << TextOf("BoxTimer");
  Do("wait 2");
  EXPECT_NEAR(secondsShown(), started - 2, 1);
  // Moves the calendar without running frames. A timer that added up frame times would miss these
  // 120 s.
  Time::SkipCalendar(120); // as while the window was minimised
  Do("wait 1.1");
  // The 2 s waited, the 120 s skipped and the 1.1 s just now make about 123.
  EXPECT_NEAR(secondsShown(), started - 123, 2);
  Do("skip 600; wait 1.1");
  EXPECT_EQ(TextOf("BoxTimer"), "READY TO OPEN");
}

TEST_F(Menu, ASlotAnnouncesItsStateEachTimeItIsSetChangedOrNot) {
  ArriveWithBoxes();
  Do("tap BoxesTab; wait 0.5");
  StartBox("Slot1");
  Entity listener;
  std::vector<LootBoxSlot::SlotState> heard;
  Bus().Connect<OnLootBoxSlotUpdated>(&listener, [&](const OnLootBoxSlotUpdated& update) {
    // Index 0 is Slot1, the slot that was started; the announcements of the other slots are left
    // out.
    if (update.LBIndex == 0) heard.push_back(update.LBState);
  });
  // Leaving the page and coming back reads the slots again. The state is still Opening, and it
  // must be announced once even though it has not changed.
  Do("tap HomeTab; wait 0.5; tap BoxesTab; wait 0.5");
  EXPECT_EQ(heard, std::vector{LootBoxSlot::SlotState::Opening}) << "the page read the slot again";
}

TEST_F(Menu, ABoxThatCannotBeStartedOrOpenedStaysWhereItWas) {
  ArriveWithBoxes();
  Do("tap BoxShortcut; wait 0.5");
  StartBox("Slot1");
  // Spent and opened elsewhere, which the client learns only from the refusals.
  Tamper(
      "UPDATE counts SET amount = 0 WHERE kind = 'balance'; DELETE FROM items WHERE item LIKE 'box%' AND "
      "unlocks_at = 0");

  // Opening now would cost gems, of which none are left. The box must stay in its slot and keep
  // its button.
  Do("tap Slot1/Open; wait 1; expect buttons Open");
  // The boxes that had not been started are gone from the account, so this start is refused: Slot2
  // stays empty, and the pool shows the true count of 0 instead of the box it took for granted.
  StartBox("Slot2");
  EXPECT_TRUE(Shows("Slot1/Filled") && !Shows("Slot2/Filled"));
  EXPECT_EQ(TextOf("CommonPool/image/Count"), "0");
  EXPECT_EQ(Count("gems"), 0);
}

TEST_F(Menu, ASecondAcceptBeforeTheReplyBuysNothing) {
  ArriveWithBoxes();
  // Writes one row for each account, giving it 50 of the hero's tokens. The client knows nothing
  // of them until it reads its data again on the next line.
  Tamper("INSERT OR REPLACE INTO counts SELECT id, 'token', 'characterxp', 50 FROM accounts");
  Backend().GetUserReadOnlyData();
  Do("wait 0.1; tap UpgradesTab; wait 0.5; tap UpgradeHero; wait 0.5; tap BuyUpgrade");
  // Clicks the button directly, with no frame between the two, so the second click comes before a
  // reply can have been handled.
  for (int tap = 0; tap < 2; ++tap) SceneTest::Find<Button>("Accept").Click();
  Do("wait 1");
  EXPECT_EQ(Backend().GetCharacterAttribute("rank"), 1);
}

TEST_F(Menu, RepliesThatArriveAfterTheMenuIsGoneAreHarmless) {
  ArriveWithTokens();
  const auto clickAndLeave = [this](const char* button) {
    SceneTest::Find<Button>(button).Click();
    // Walks over a copy of the roots, because destroying one changes the list itself.
    for (SceneObject* root : std::vector(Scenes::Roots())) {
      if (root->name == "Menu" || root->name == "PopupCanvas") DestroyNow(*root);
    }
    // Going through a mission gives the reply time to arrive while the menu that asked for it no
    // longer exists, and then builds a new menu for the next step.
    Do("play 0 0; begin; menu; wait 1");
  };
  Do("tap UpgradesTab; wait 0.5; tap UpgradeHero; wait 0.5; tap BuyUpgrade");
  clickAndLeave("Accept");
  Do("tap ShopTab; wait 0.5; tap brix_farmer_head; wait 0.5");
  clickAndLeave("BuyPart");
  // The last box may be of any rarity, so each pool is tried in turn; a drag from an empty pool
  // moves nothing.
  Do("tap BoxesTab; wait 0.5; drag CommonPool Slot1; drag RarePool Slot1; drag EpicPool Slot1; drag "
     "LegendaryPool Slot1; wait 1");
  clickAndLeave("Slot1/Filled/Open");

  // The requests must have been carried out even though the objects that sent them are gone: the
  // rank is bought, the hat is owned and the last box is open.
  EXPECT_EQ(Backend().GetCharacterAttribute("rank"), 1);
  EXPECT_TRUE(Backend().GetItemById("brix_farmer_head"));
  EXPECT_FALSE(Backend().HasLootBoxes());
}

TEST_F(Menu, AReadyCommonBoxLightsTheShortcutsAsNoRarityItIsNot) {
  ArriveWithBoxes();
  Do("tap BoxesTab; wait 0.5");
  const auto pictures = [] {
    return std::array{SceneTest::Find<UIImage>("BoxShortcut/Box").sprite,
                      SceneTest::Find<UIImage>("BoxesTab/Face/Symbol").sprite};
  };
  // The two pictures while boxes wait and none is ready, to compare with those after the timer has
  // run out.
  const auto waiting = pictures();
  StartBox("Slot1");
  Do("skip 600; wait 1.5");
  const auto ready = pictures();
  for (size_t i = 0; i < ready.size(); ++i) {
    EXPECT_NE(ready[i], waiting[i]);
    // The sign for a ready box must be a picture of its own, since any of the four box pictures
    // would claim a rarity.
    for (const char* rarity : {"ui/box_common", "ui/box_rare", "ui/box_epic", "ui/box_legendary"})
      EXPECT_NE(ready[i], Sprite::Load(rarity)) << rarity;
  }
}

TEST_F(Menu, TheWardrobeEndsAboveTheTabsAndCutsNoPriceAtTheSide) {
  Do("menu; wait 1; tap ShopTab; wait 0.5");
  // Screen y grows upwards, so the wardrobe's lower edge has to lie above the upper edge of the
  // tabs.
  EXPECT_GT(ScreenBounds(SceneTest::Find("Wardrobe")).min.y, ScreenBounds(SceneTest::Find("Tabs")).max.y);
  int prices = 0;
  for (const Label* price : Scenes::FindAll<Label>()) {
    if (price->Object().name != "Price") continue;
    // Climbs from the price to the shelf that scrolls it. Each Price label must have a Shelf above
    // it, or the climb runs out of parents.
    const SceneObject* shelf = &price->Object();
    while (shelf->name != "Shelf") shelf = shelf->Parent();
    const Rect box = ScreenBounds(price->Object()), edge = ScreenBounds(*shelf);
    // Fails for a price that crosses the shelf's right edge. With the edge at 500, one from 480 to
    // 520 is cut, while one from 510 to 550 is wholly out of sight and passes.
    EXPECT_FALSE(box.min.x < edge.max.x && edge.max.x < box.max.x) << price->text;
    ++prices;
  }
  // Makes sure that the loop had prices to look at, since it would pass with none.
  EXPECT_GT(prices, 10);
}

TEST_F(Menu, WearingAPartKeepsOtherChangesToTheRecord) {
  Do("menu; wait 1; tap ShopTab; wait 0.5");
  auto [inventory, save] = UseFromSave<Inventory>();
  inventory->money = 77;
  // Saved after the shop was opened. A page that wrote back a record it had read earlier would
  // undo the 77, so wearing a part must change the record as it now stands.
  save(*inventory);
  Do("tap brix_basic_head");
  EXPECT_EQ(UseFromSave<Inventory>().record->money, 77);
}

TEST_F(Menu, HintsStopAtTheLastPageAndASwipeTurnsTheHero) {
  Do("begin");
  // Cut to two before the menu is built again, so that a single press of NextHint reaches the last
  // page.
  RequireService<TutorialConfig>().infoPanels.resize(2);
  Do("menu; wait 1; tap NextHint; wait 1");
  EXPECT_FALSE(Drive::StateSays("buttons", "NextHint"));
  Do("tap PreviousHint; wait 1; expect buttons NextHint");
  EXPECT_EQ(SceneTest::Find<RectTransform>("Strip").AnchoredPosition().x, 0);

  // 96 pixels on a screen 576 wide.
  Do("drag 240 500 336 500");
  EXPECT_NEAR(EulerAngles(SceneTest::Find("HomeStand/Model").Rotation()).y, 290, 5)
      << "a sixth of the screen";
}

TEST_F(Menu, TheBoxShortcutSoundsAndLeadsToTheBoxesOnceAndLightsTheirTab) {
  Do("menu; wait 1");
  Entity listener;
  int sounds = 0;
  std::vector<std::string> navigations;
  Bus().Connect<OnUiSound>(&listener, [&](const OnUiSound& sound) {
    sounds += sound.SoundType == OnUiSound::UiSoundType::ButtonPressedPositive;
  });
  Navigation::Sent().Add(&listener, [&](const std::string& event) { navigations.push_back(event); });
  Do("tap BoxShortcut; wait 0.5");
  EXPECT_EQ(sounds, 1);
  // The whole list is compared, so a second navigation from the same tap would fail as well.
  EXPECT_EQ(navigations, std::vector<std::string>{"ToLootBoxes"});
  EXPECT_TRUE(Shows("LootBoxes"));
  EXPECT_TRUE(SceneTest::Find<UIMainMenuButton>("BoxesTab").IsSelected());
  EXPECT_FALSE(SceneTest::Find<UIMainMenuButton>("HomeTab").IsSelected()) << "so that HOME leads back";

  sounds = 0;
  // Two taps, two sounds: selecting a tab must not add one to that of its button.
  Do("tap HomeTab; wait 0.5; tap BoxesTab; wait 0.5");
  EXPECT_EQ(sounds, 2) << "a tab's own press sounds once";
  EXPECT_TRUE(SceneTest::Find<UIMainMenuButton>("BoxesTab").IsSelected());
}

TEST_F(Menu, TheHomePageHearsTheSoundToggleAgainOnceShownAgain) {
  Do("menu; wait 1");
  Entity listener;
  int music = 0;
  Bus().Connect<OnUiSound>(&listener, [&](const OnUiSound& sound) {
    music += sound.SoundType == OnUiSound::UiSoundType::MenuMusic;
  });
  const auto toggleOffAndOn = [&] {
    music = 0;
    // Toggles twice, so the setting ends as it was. The music is asked for when the sound comes
    // back on, which makes one event per round while the page listens.
    for (int i = 0; i < 2; ++i) Bus().SendEnum(GenericSettingsEvents::SoundToggleRequest);
    return music;
  };
  EXPECT_EQ(toggleOffAndOn(), 1);
  // From here on the home page must be deaf to the toggle, so that menu music does not start over
  // a mission that is loading.
  Bus().Send(OnLevelPlayRequest{0, 0});
  EXPECT_EQ(toggleOffAndOn(), 0) << "while a mission loads";
  UIView& home = *UIView::Find("Home");
  // Hiding and showing the page makes it listen again, and once only: a second connection would
  // count 2.
  home.Hide();
  home.Show(true);
  EXPECT_EQ(toggleOffAndOn(), 1);
  // The mission requested above is still loading, and the test lets it arrive before it ends.
  Do("until scene Game");
}

TEST_F(Menu, TheSkinPagesAnnounceWhatIsWornBeforeTheShopIsFirstShown) {
  Do("menu; wait 1");
  Entity listener;
  int announced = 0;
  Bus().Connect<OnSelectedCharacterChanged>(&listener, [&] { ++announced; });
  // The shop has not been shown yet, so its page is inactive and has to be searched for among all
  // objects.
  const std::vector<SkinsInventory*> pages = Scenes::FindAll<SkinsInventory>(Search::All);
  ASSERT_EQ(pages.size(), 1u);
  pages[0]->SelectCurrentCharacterSkin(-1);
  EXPECT_EQ(announced, 3) << "the head, the body and the legs";
}

TEST_F(Menu, NoTabIsLitUntilOneIsPressedAndTheLevelSelectLightsNone) {
  // Lists the tabs whose Lit picture is visible, in the order given here. Comparing the whole list
  // also catches two tabs lit at once.
  const auto lit = [this] {
    std::vector<std::string> tabs;
    for (const char* tab : {"HomeTab", "ShopTab", "UpgradesTab", "BoxesTab"})
      if (Shows(fmt::format("{}/Face/Lit", tab))) tabs.emplace_back(tab);
    return tabs;
  };
  Do("menu; wait 1");
  EXPECT_THAT(lit(), testing::IsEmpty());
  Do("tap ShopTab; wait 0.5");
  EXPECT_THAT(lit(), testing::ElementsAre("ShopTab"));
  // The level select is reached from the home page, so HomeTab, lit just before, has to go out.
  // Pressing it again lights it.
  Do("tap HomeTab; wait 0.5; tap Missions; until buttons Hint; wait 0.5; tap Hint; wait 0.5");
  EXPECT_THAT(lit(), testing::IsEmpty());
  Do("tap HomeTab; wait 0.5; expect buttons Missions");
  EXPECT_THAT(lit(), testing::ElementsAre("HomeTab"));
}

// Each selection of a tab is a design event.
TEST_F(Menu, OneTapSelectsATabOnce) {
  Do("menu; wait 1");
  Entity listener;
  std::vector<std::string> selected;
  Bus().Connect<OnMainMenuButtonSelected>(&listener, [&](const OnMainMenuButtonSelected& selection) {
    // An announcement may carry no button, and such a one selects nothing.
    if (selection.SelectedButton) selected.push_back(selection.SelectedButton->Object().name);
  });
  // What is tapped, and the tab that this must select. HomeTab comes right before BoxShortcut,
  // because the shortcut lies on the home page and leads to a tab that must not be selected
  // already.
  const std::pair<const char*, const char*> taps[] = {{"BoxesTab", "BoxesTab"},
                                                      {"ShopTab", "ShopTab"},
                                                      {"UpgradesTab", "UpgradesTab"},
                                                      {"HomeTab", "HomeTab"},
                                                      {"BoxShortcut", "BoxesTab"}};
  for (const auto& [tap, tab] : taps) {
    selected.clear();
    Do(fmt::format("tap {}; wait 0.5", tap));
    EXPECT_THAT(selected, testing::ElementsAre(tab)) << tap;
  }
}

TEST_F(Menu, TheSettingsGearIsTheSameInTheMenuAndInAMission) {
  Do("begin");
  const Sprite* inMission = SceneTest::Find<UIImage>("Settings").sprite.get();
  Do("menu; wait 1");
  EXPECT_EQ(SceneTest::Find<UIImage>("MenuSettings").sprite.get(), inMission);
}

/// Each language in a run of its own, since the language is chosen as the game starts.
TEST_F(Menu, BoxTimersReadTheSameInEitherLanguage) {
  // A common box takes minutes.
  const char* const timer = "\\d\\dm \\d\\ds";
  // The order matters: the English run wins the boxes and starts one, and the Chinese run finds
  // the same box still counting.
  for (const char* language : {"en_US.UTF-8", "zh_CN.UTF-8"}) {
    ScopedEnvironment locale;
    // Sets all three variables, since any one left over from the surrounding environment could
    // decide the language instead.
    for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL"}) locale.Set(variable, language);
    InAnEarlierRun([&] {
      if (std::string_view(language) == "en_US.UTF-8") {
        ArriveWithBoxes();
        Do("tap BoxesTab; wait 0.5");
        StartBox("Slot1");
      } else {
        Do("until scene MainMenu; until buttons Missions; tap BoxesTab; wait 1.5");
      }
      // The same box is timed in two places, on the top bar and in its slot, and both must keep to
      // the pattern.
      for (const char* label : {"BoxTimer", "Slot1/Filled/Countdown/Timer"})
        EXPECT_TRUE(std::regex_match(TextOf(label), std::regex(timer))) << language << " " << TextOf(label);
    });
  }
}

/// Each language in a run of its own, since the language is chosen as the game starts. The texts that the
/// code writes are fixed English; the scene's own labels are in the player's language.
TEST_F(Menu, ItsTextsAreFixedEnglishOrInThePlayersLanguage) {
  struct Text {
    const char* path;
    std::string english, chinese; // what it starts with
  };
  // Most rows have the same text for both languages, because the code writes them. Common is a
  // label of the scene and is translated.
  const auto expect = [](const Text& text, bool chinese) {
    EXPECT_THAT(TextOf(text.path), testing::StartsWith(chinese ? text.chinese : text.english)) << text.path;
  };
  for (const bool chinese : {false, true}) {
    ScopedEnvironment locale;
    for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL"})
      locale.Set(variable, chinese ? "zh_CN.UTF-8" : "en_US.UTF-8");
    InAnEarlierRun([&] {
      // The second run finds the account that the first one built up. Both branches end on the
      // boxes page, where the first text is read.
      if (chinese) {
        Do("until scene MainMenu; until buttons Missions; tap BoxesTab; wait 0.5");
      } else {
        ArriveWithTokens(); // which finds "OPEN" and "READY TO OPEN" on the way
      }
      expect({"CommonPool/Name", "Common", "普通"}, chinese);
      Do("tap UpgradesTab; wait 0.5");
      for (const Text& text : {Text{"HeroLevel", "Lvl ", "Lvl "}, Text{"Level", "LVL ", "LVL "}})
        expect(text, chinese);
      Do("tap ShopTab; wait 0.5");
      expect({"Header", "HATS", "HATS"}, chinese);
      Do("tap HomeTab; wait 0.5; tap Missions; until buttons Hint; wait 0.5");
      expect({"Title", "CAMPAIGN 01", "CAMPAIGN 01"}, chinese);
    });
  }
}

/// Each shape and language in a run of its own, since both are read as the game starts.
TEST(BoxRewards, StayBelowTheTopBarAndKeepTheirNamesOffTheCardsEdges) {
  struct Row {
    const char* language;
    Vec2i shape;
  };
  // The shapes differ in proportion as well as size: 9:16, 3:4 and 2:3, the last being small and
  // in Chinese.
  for (const Row& row :
       {Row{"en_US.UTF-8", {576, 1024}}, Row{"en_US.UTF-8", {480, 640}}, Row{"zh_CN.UTF-8", {320, 480}}}) {
    ScopedEnvironment locale;
    for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL"}) locale.Set(variable, row.language);
    // Each row has a driver of its own, made after the language variables are set, since the game
    // reads both as it starts.
    Drive::Driver driver({.screenSize = row.shape});
    Drive::RunScript(driver, std::string(kTwoWinsAndTheDailyReward) + R"(wait 1
tap BoxesTab
wait 0.5
drag CommonPool Slot1
wait 1
tap Slot1/Open
until buttons Back
wait 1)");
    const std::string shape = fmt::format("{} at {}x{}", row.language, row.shape.x, row.shape.y);
    // The lower edge of the bar, as y grows upwards; the tops of the tiles may touch it but not
    // pass it.
    const float barBottom = ScreenBounds(SceneTest::Find("TopBar")).min.y;
    const std::vector<LootBoxItem*> tiles = Scenes::FindAll<LootBoxItem>();
    // Also keeps the loop below from passing because there were no tiles.
    ASSERT_EQ(tiles.size(), 5u) << shape;
    for (const LootBoxItem* tile : tiles) {
      EXPECT_LE(ScreenBounds(tile->Object()).max.y, barBottom) << shape;
      Label& name = *tile->Object().FindBelow("Name")->GetComponent<Label>();
      // Measures the text as laid out, not its label's box. On a tile 100 wide the name may take
      // up 72.
      EXPECT_LE(name.Laid().size.x, 0.72f * RectTransform::AreaOf(tile->Object()).Width())
          << shape << ": " << name.text;
    }
  }
}

TEST_F(Menu, EveryKeyItemAndHintHasChinese) {
  const auto textsOf = [](const char* file) {
    return Json::Deserialize<LocalizationData>(Resources::Text(file).value()).items;
  };
  Do("begin");
  std::vector<std::string> phrases;
  // Collects keys rather than translations, because the Chinese texts are looked up by key. For
  // items and hints the English text itself is the key.
  for (const LocalizationItem& text : textsOf("i18n/EN_US")) phrases.push_back(text.key);
  for (const CatalogItem& item : Backend().CatalogItems) phrases.push_back(item.DisplayName);
  for (const auto& hint : RequireService<TutorialConfig>().infoPanels) phrases.push_back(hint.Text);

  // Each phrase must occur exactly once among the Chinese keys, so a missing translation fails and
  // so does a duplicate one.
  const std::vector<LocalizationItem> chinese = textsOf("i18n/ZH_CN");
  for (const std::string& phrase : phrases)
    EXPECT_EQ(std::ranges::count(chinese, phrase, &LocalizationItem::key), 1) << phrase;
}

} // namespace
} // namespace Ferrowin
