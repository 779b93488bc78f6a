/*
 * Drives the game with scripted taps and waits and checks what buying, equipping and trying on
 * items does to the screens, the saved inventory record and the game clock. A test either plays
 * its way to a state or uses ArriveWith, which rewrites the saved record and enters the mission
 * again. Where commands follow an InAnEarlierRun block, they wait for MainMenu again and so check
 * what was kept from one run to the next. The parameterized suite at the end puts one purchase
 * through a failing save, once with a local file and once with a hosted title.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "backend/client/play_fab_backend.h"
#include "backend/data/tutorial_config.h"
#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_image.h"
#include "engine/timing/time.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/stage_solution.h"
#include "services/analytics/analytics_files.h"
#include "support/game_test.h"
#include "support/hosted_title.h"
#include "ui/framework/state_button_base.h"
#include "ui/hud/in_game_weapon_inventory.h"
#include "ui/menus/shop/inventory_shop_item_element.h"
#include "ui/menus/shop/shop_item.h"
#include "ui/menus/shop/ui_shooter.h"
#include "ui/menus/shop/weapons_inventory.h"

namespace Ferrowin {
namespace {

using testing::ElementsAre;

class Shop : public GameTest {
 protected:
  /// Wins the first three missions, and stands before the third again.
  void EarnAWeapon() {
    Do("solve; claim; tap NextLevel; until mission 1; solve; claim; tap NextLevel; until mission 2; solve; "
       "claim; "
       "tap Retry; until screen main; wait 1");
  }
  /// Stands before the first mission with a record that `change` has had its way with.
  void ArriveWith(const std::function<void(Inventory&)>& change) {
    Do("begin");
    auto [inventory, save] = UseFromSave<Inventory>();
    // Assigned before the callback runs, so it replaces the list in the save while a caller can
    // still set its own.
    inventory->tutorialsSeen = {TutorialConfig::FirstLevelCompleted,
                                TutorialConfig::SecondWeaponReceivedCompleted};
    change(*inventory);
    save(*inventory);
    // Entering the mission has to come after the save, so that what the tests look at is built
    // from the changed record.
    Do("play 0 0; wait 1");
  }
  // The weapon must arrive with 3 rounds, and one shot must leave 2. The shells are counted 0.1
  // seconds after the shot, so one still has to be there at that moment. A timeScale of 1 shows
  // that closing the menus has let the game run again.
  void ExpectToFire(const std::string& weapon) {
    Do("expect weapon " + weapon + "; expect ammo 3; shoot 60; wait 0.1; expect ammo 2; expect timeScale 1");
    EXPECT_GT(Count("shells"), 0);
  }

  // Reads the save afresh on each call, so an expectation built on it sees what was stored and not
  // what a label displays.
  static Inventory Record() { return UseFromSave<Inventory>().record.value(); }
  static std::string TextOf(const char* path) { return SceneTest::Find<Label>(path).text; }
  // The names keep the order in which FindAll returns the cells. Tests that compare with
  // ElementsAre or with a whole vector therefore check the order on the shelf too.
  static std::vector<std::string> CellsOnSale() {
    std::vector<std::string> names;
    for (const ShopItem* cell : Scenes::FindAll<ShopItem>()) names.push_back(cell->Object().name);
    return names;
  }
};

TEST_F(Shop, AWeaponBoughtWithThreeMissionsPayIsFiredAndKept) {
  InAnEarlierRun([this] {
    EarnAWeapon();
    // The money comes from the record and the coins from the running game. The purchase must lower
    // the first by the price and leave the second as it was.
    const int64_t earned = Record().money, coins = Count("coins");
    Do("tap Weapons; wait 0.5; expect screen weapons; tap laser; wait 0.2");
    // Three missions' pay brings up no Buy button for the laser, while the shotgun tapped next
    // does have one.
    EXPECT_FALSE(Drive::StateSays("buttons", "Buy"));
    Do("tap shotgun; wait 0.2");
    // Taking the price from the button keeps the test independent of the catalogue's figure. The
    // caption has to start with a number, or stoi throws.
    const int price = std::stoi(TextOf("Buy/Row/Caption"));
    Do("tap Buy; wait 0.5");
    EXPECT_EQ(TextOf("Armory/Bar/Wallet/Amount"), std::to_string(earned - price));
    EXPECT_EQ(Count("coins"), coins);
    Do("tap Exit; wait 0.5; tap Play; wait 0.5");
    EXPECT_EQ(TextOf("SwitchWeapon/Caption"), "Shotgun") << "as the catalogue names it";
    ExpectToFire("shotgun");
  });

  // The new run must hold the shotgun without equipping it again, and the bazooka must still be
  // there to switch back to.
  Do("until scene MainMenu; wait 1; play 0 0; begin; expect weapon shotgun");
  Do("tap SwitchWeapon; wait 0.1; tap bazooka; solve");
}

TEST_F(Shop, TheFrameFollowsTheWeaponOnShowAndTheCheckStaysWithTheWeaponHeld) {
  // Asks whether the image component is enabled, which is not the same as whether its object is
  // active.
  const auto shows = [](const char* path) { return SceneTest::Find<UIImage>(path).IsEnabled(); };
  Do("until popup AimTutorialPopup; wait 0.5; tap Hint; wait 0.5; tap Weapons; wait 0.5");
  EXPECT_TRUE(shows("bazooka/Border") && shows("bazooka/Held/Check"));
  Do("tap shotgun; wait 0.2");
  // Previewing moves the frame off the bazooka but leaves its check mark, because looking at a
  // weapon does not equip it.
  EXPECT_TRUE(shows("shotgun/Previewed"));
  EXPECT_FALSE(shows("bazooka/Border"));
  EXPECT_TRUE(shows("bazooka/Held/Check"));
  EXPECT_EQ(TextOf("Showcase/Name"), "SHOTGUN");
  Do("tap grenade; wait 0.2");
  EXPECT_TRUE(shows("grenade/Previewed") && !shows("shotgun/Previewed"));
  Do("tap bazooka; wait 0.5");
  EXPECT_TRUE(shows("bazooka/Border") && !shows("grenade/Previewed"));
  EXPECT_EQ(TextOf("bazooka/Held/Name"), "Bazooka") << "unlike the cells on sale, not in capitals";
}

TEST_F(Shop, TheArmorysPanelEndsOnScreenAtEveryShape) {
  for (const Vec2i& shape : {Vec2i(576, 1024), Vec2i(432, 960), Vec2i(480, 640), Vec2i(1024, 576)}) {
    // The shape is set before the run begins, and each shape gets a run of its own, so the layout
    // is built for it from the start.
    screenSize = shape;
    InAnEarlierRun([&] {
      Do("until popup AimTutorialPopup; wait 0.5; tap Hint; wait 0.5; tap Weapons; wait 1");
      const Rect panel = ScreenBounds(SceneTest::Find("Shelves"));
      EXPECT_GE(panel.min.y, 0) << shape.x << "x" << shape.y;
      // The panel has to fit between y = 0 and the smaller y edge of the tabs, with an overlap of
      // up to one unit tolerated.
      EXPECT_LE(panel.max.y, ScreenBounds(SceneTest::Find("WeaponsTab")).min.y + 1)
          << shape.x << "x" << shape.y;
    });
  }
}

TEST_F(Shop, AnOfferIsBoughtWithOneTapAndCelebratedOnce) {
  EarnAWeapon();
  // Tapping the grenade leaves the main screen up and buys nothing, so it is still among the cells
  // on sale at the end. The shotgun is bought by the tap itself.
  Do("tap grenade; wait 0.3; expect screen main; tap shotgun; expect screen weaponacquired; wait 0.6");
  EXPECT_EQ(TextOf("Plate/Name"), "Shotgun");
  ASSERT_EQ(Scenes::FindAll<UIProjectiles>().size(), 1u);
  // The shell flies along minus its own x, at its 4 units a second of real time.
  const SceneObject& shell = Scenes::FindAll<UIProjectiles>()[0]->Object();
  // Position and axis are copied before the wait because shell is a reference to the object that
  // moves.
  const Vec3 from = shell.Position(), right = shell.Right();
  const double started = Time::RealNow();
  Do("wait 0.1");
  const Vec3 flown = shell.Position() - from;
  // A dot product above 0.999 allows the path to stray by about 2.5 degrees from the expected
  // axis.
  EXPECT_GT(glm::dot(glm::normalize(flown), -right), 0.999f);
  EXPECT_GT(flown.x, 0) << "to the view's right, away from the gun";
  // Measured against the real time that passed and not the 0.1 seconds asked for, since a wait may
  // run longer. At 0.1 seconds the shell should be 0.4 units away, give or take 0.1.
  EXPECT_NEAR(glm::length(flown), 4 * float(Time::RealNow() - started), 0.1f);
  EXPECT_FALSE(Drive::StateSays("buttons", "Play"));
  // This click goes straight to the screen's handler. It must not cut the celebration short, which
  // is still expected 1.2 seconds later, nor start a second one, hence the further 3 seconds on
  // the main screen.
  Scenes::FindObject("WeaponAcquired")->GetComponent<UIScreen>()->OnClick("again");
  Do("wait 1.2; expect screen weaponacquired; until screen main 0.2; wait 3; expect screen main; expect "
     "timeScale 0");
  EXPECT_FALSE(Shows("WeaponAcquired"));
  EXPECT_TRUE(Scenes::FindAll<UIProjectiles>().empty());
  EXPECT_THAT(CellsOnSale(), ElementsAre("grenade", "burst"));
  Do("tap Play; wait 0.5");
  ExpectToFire("shotgun");
}

TEST_F(Shop, AWeaponFromABoxIsExplainedOnceSwitchedToInMidMissionAndKept) {
  InAnEarlierRun([this] {
    Do("solve; claim; tap Menu; until buttons BoxesTab; wait 1; tap BoxesTab; wait 0.5; drag CommonPool "
       "Slot1; "
       "wait 1; tap Slot1/Open; until buttons Back; wait 1; tap Back; wait 0.5; tap HomeTab; wait 0.5; tap "
       "Missions; "
       "until buttons Hint; wait 0.5; tap Hint; wait 0.5; tap Mission1-2");
    Do("until popup WeaponSelectionTutorialPopup; wait 0.5; tap Hint; wait 0.5; tap Weapons; wait 0.5");
    // The grenade came out of the box and is owned now, so the shop must no longer offer it.
    EXPECT_THAT(CellsOnSale(), testing::Not(testing::Contains("grenade")));
    Do("tap Exit; begin");
    // The first stage is cleared with the recorded angle, so that the switch below happens at
    // stage 1, in the middle of the mission.
    Drive::Shoot(*driver, Drive::RecordedSolution().angle);
    Do("until buttons NextStage; begin; expect stage 1; tap SwitchWeapon; wait 0.1");
    // While the weapon menu is open, a touch must not aim the hero as well.
    EXPECT_FALSE(Drive::HeroCanAim());
    Do("tap grenade; wait 0.1");
    ExpectToFire("grenade");
  });

  // The later run must neither explain the weapon a second time nor fall back to another one.
  Do("until scene MainMenu; wait 1; play 0 1; wait 2; expect popup none; expect weapon grenade");
}

TEST_F(Shop, TheOfferAppearsAboveSeventyPercentOfTheCheapestPriceUntilAllIsOwned) {
  const std::vector<std::string> allButNapalmAndLaser{"bazooka", "grenade", "shotgun",       "burst",
                                                      "banana",  "sticky",  "fragmentation", "drill"};
  // Napalm is the cheapest weapon left at 700, as the 1700 that becomes 1000 in the next test
  // shows. Seventy percent of that is 490, which must not be enough, while 491 is. The row with
  // 2500 comes last because the purchases after the loop spend its money: 1000 for the laser and
  // 700 for napalm.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {490, {}}, {491, {"napalm", "laser"}}, {2500, {"napalm", "laser"}}};
  for (const auto& row : cases) {
    ArriveWith([&](Inventory& inventory) {
      inventory.money = row.first;
      inventory.ownedWeapons = allButNapalmAndLaser;
    });
    EXPECT_EQ(CellsOnSale(), row.second) << row.first;
    EXPECT_EQ(Shows("Offer/Board"), !row.second.empty());
  }

  // Reads the analytics lines again on each call, so the counts before and after a purchase can be
  // compared.
  const auto timesReported = [this] {
    return std::ranges::count_if(
        AnalyticsLines(folder.Path(), "game_analytics"),
        [](const std::string& line) { return line.find("weapon_all_unlocked") != line.npos; });
  };
  // With one weapon still missing nothing may be reported. The last purchase must then add exactly
  // one line.
  Do("tap laser; wait 3");
  EXPECT_EQ(timesReported(), 0);
  Do("tap napalm; wait 3");
  EXPECT_EQ(timesReported(), 1);
  EXPECT_TRUE(Shows("SoldOut"));
  Do("play 0 0");
  EXPECT_FALSE(Shows("Offer/Board"));
}

TEST_F(Shop, NothingIsPaidForTwiceOrOnCreditAndTheGameStandsStill) {
  ArriveWith([](Inventory& inventory) { inventory.money = 1700; });
  const double before = Time::Now();
  Do("tap Weapons; wait 0.5");
  WeaponsInventory& shop = *Scenes::FindFirst<WeaponsInventory>();
  // Each number is the money left after that purchase. Starting from 1700, napalm takes 700,
  // napalm again and an unknown id take nothing, the laser takes the last 1000, and the grenade is
  // refused at 0.
  const std::pair<const char*, int> purchases[] = {
      {"napalm", 1000}, {"napalm", 1000}, {"unknown", 1000}, {"laser", 0}, {"grenade", 0}};
  for (const auto& [id, left] : purchases) {
    // Called directly with an id, so ids that have no cell to tap are tried too.
    shop.BuySelectedWeapon(id);
    Do("wait 0.5");
    EXPECT_EQ(Record().money, left) << id;
  }
  EXPECT_THAT(Record().ownedWeapons, ElementsAre("bazooka", "napalm", "laser"));
  // Exact equality is meant: game time may not advance at all while the shop is open.
  EXPECT_EQ(Time::Now(), before);
}

TEST_F(Shop, EquippingRestoresNoClearedFlagAndTheHudMenuFollows) {
  ArriveWith([](Inventory& inventory) {
    inventory.ownedWeapons.push_back("laser");
    inventory.shopNotifications = {{"rare", true}, {"epic", true}};
  });
  EXPECT_TRUE(Shows("Weapons/News"));
  // The laser is equipped after the rare tab has been opened. If equipping stored a copy of the
  // record read before that, the rare flag would come back. The epic tab is never opened, so its
  // mark has to stay.
  Do("tap Weapons; wait 0.5; tap CommonTab; tap RareTab; tap WeaponsTab; tap laser; wait 0.5");
  EXPECT_FALSE(Shows("RareTab/News"));
  EXPECT_TRUE(Shows("EpicTab/News"));
  Do("tap Exit; begin; expect weapon laser; tap SwitchWeapon; wait 0.1; tap bazooka; expect weapon bazooka");

  // The weapon menu is open when the hero dies, so the event itself has to close it, lift the
  // pause and remove the blur.
  Do("tap SwitchWeapon; wait 0.1");
  Bus().SendEnum(FerrowinEvents::ON_HERO_DIED);
  EXPECT_FALSE(FWGame::current()->paused);
  EXPECT_FALSE(Shows("Blur"));
}

TEST_F(Shop, TheHudWeaponMenuHasAColumnAWeaponUpToThreeAndThreeForNone) {
  Do("begin");
  // Weapons listed by the backend are taken out, so that the number of columns depends on each
  // row's ownedWeapons alone.
  std::erase_if(RequireService<PlayFabBackend>().UserInventory,
                [](const ItemInstance& item) { return item.ItemClass == "Weapon"; });
  InGameWeaponInventory& menu = *Ref(Scenes::FindAll<InGameWeaponInventory>(Search::All).at(0));
  // The scene puts one column at 160; each further column moves the panel 130 on.
  struct Row {
    std::vector<std::string> owned;
    int columns;
    float x;
  };
  // Two columns give 160 + 130 = 290 and three give 160 + 2 * 130 = 420. Four weapons stay at
  // three columns, and an empty list is laid out like a full one.
  const Row rows[] = {{{}, 3, 420},
                      {{"bazooka"}, 1, 160},
                      {{"bazooka", "shotgun"}, 2, 290},
                      {{"bazooka", "shotgun", "grenade", "laser"}, 3, 420}};
  for (const Row& row : rows) {
    auto [inventory, save] = UseFromSave<Inventory>();
    inventory->ownedWeapons = row.owned;
    // Has to be saved before DisplayContainer, which lays the panel out from the stored list.
    save(*inventory);
    menu.DisplayContainer();
    EXPECT_EQ(SceneTest::Find<GridLayoutGroup>("WeaponPanel").columns, row.columns) << row.owned.size();
    EXPECT_EQ(menu.GetComponent<RectTransform>()->AnchoredPosition().x, row.x) << row.owned.size();
    menu.DisplayContainer();
  }
}

TEST_F(Shop, ASkinIsTriedOnOnlyUntilTheShopIsLeft) {
  ArriveWith([](Inventory&) {});
  // Searches below the stand because a shop cell can carry the same name as the part it sells.
  const auto wears = [](const char* part) {
    return SceneTest::Find("ArmoryStand").FindBelow(part)->IsActive();
  };
  const auto stateOf = [](const char* cell) { return SceneTest::Find<StateButtonBase>(cell).CurrentState(); };
  // Both heads go in the same slot, so the second must replace the first on the stand and return
  // its cell from Selected to Unlocked.
  Do("tap Weapons; wait 0.5; tap CommonTab; wait 0.1; tap brix_pirate_head; tap brix_royal_head");
  EXPECT_TRUE(wears("brix_royal_head") && !wears("brix_pirate_head") && !wears("brix_basic_head"));
  EXPECT_EQ(stateOf("Common/brix_royal_head"), StateButtonBase::ButtonState::Selected);
  EXPECT_EQ(stateOf("Common/brix_pirate_head"), StateButtonBase::ButtonState::Unlocked);
  // Counted over all cells, to show that opening the shop a second time does not build another
  // set.
  const size_t cells = Scenes::FindAll<InventoryShopItemElement>(Search::All).size();
  Do("tap Exit; wait 0.5; tap Weapons; wait 0.5");
  EXPECT_TRUE(wears("brix_basic_head") && !wears("brix_royal_head"));
  EXPECT_EQ(Scenes::FindAll<InventoryShopItemElement>(Search::All).size(), cells);
}

TEST_F(Shop, AnInitialisedSkinCellCountsAdsAndFollowsOnlyItsOwnSlot) {
  Do("begin");
  const Skin hat{.id = "brix_pirate_head", .itemTag = ItemTag::EquippableHead};
  Inventory inventory;
  inventory.unlockedSkins.push_back(hat.id);
  // The 2 watched here and the 3 passed to Init make up the 2/3 on the label.
  inventory.watchedAds[hat.id] = 2;
  Instantiate(Template("shop/skin_cell"))
      .GetComponent<InventoryShopItemElement>()
      ->Init(hat, true, false, 3, inventory, {}, {});
  EXPECT_EQ(TextOf("Ads/Count"), "2/3");
  // A body is another slot, so the hat must stay marked as worn. Choosing another head then clears
  // the mark.
  Bus().Send(OnSelectedCharacterChanged{{.id = "brix_basic_body", .itemTag = ItemTag::EquippableBody}});
  EXPECT_TRUE(Shows("brix_pirate_head/Worn"));
  Bus().Send(OnSelectedCharacterChanged{{.id = "brix_basic_head", .itemTag = ItemTag::EquippableHead}});
  EXPECT_FALSE(Shows("brix_pirate_head/Worn"));
}

/// Over the title built into the game, and over a hosted one.
class APurchaseThatIsNotSaved : public Shop, public testing::WithParamInterface<bool> {
 protected:
  ~APurchaseThatIsNotSaved() override { driver.reset(); } // it saves as it quits, so it goes before the title

  static bool Says() { return SceneTest::Find("Armory/NotSaved").FindBelow("Notice")->IsActive(); }

  // Holds a value in the hosted case alone. Members of a derived class are destroyed before those
  // of its base, so without the reset in the destructor the title would go while the driver was
  // still there.
  std::optional<HostedTitle> title;
};
INSTANTIATE_TEST_SUITE_P(Title, APurchaseThatIsNotSaved, testing::Bool(),
                         [](auto& row) { return row.param ? "Hosted" : "Local"; });

TEST_P(APurchaseThatIsNotSaved, SaysWhyWhileTheUploadIsTriedAgainAndTheWeaponIsKeptOnceItGoes) {
  const bool hosted = GetParam();
  if (hosted) {
    title.emplace(folder.Path() + "/hosted.db");
    // Written before the first command, so the game starts with this address. The doubled braces
    // are how fmt writes single ones, which leaves a backend object with a url inside.
    Files::Replace(folder.Path() + "/settings.json",
                   fmt::format(R"({{"backend": {{"url": "{}"}}}})", title->Url()));
  }
  ExpectError("");
  ArriveWith([](Inventory& inventory) { inventory.money = 5000; });
  Do("tap Weapons; wait 0.5; tap shotgun; wait 0.2");
  EXPECT_FALSE(Says());

  // A title that refuses every upload, or a file that may grow no more.
  signal(SIGXFSZ, SIG_IGN);
  // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, which would end the process. With the signal
  // ignored the write fails with an error instead, which the game can report. The present limits
  // are kept for restoring later.
  rlimit files{};
  getrlimit(RLIMIT_FSIZE, &files);
  if (hosted) {
    title->Spoil("UpdateUserData", HostedTitle::Fault::Failed, 1000);
  } else {
    // Lowers just the soft limit. An unprivileged process cannot raise its hard limit again, so
    // lowering that too would make the restore below fail.
    const rlimit full{0, files.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  Do("tap Buy; wait 1");
  ASSERT_TRUE(Says());
  EXPECT_EQ(TextOf("Armory/NotSaved/Notice/Reason"),
            std::string("Your coins and weapons could not be saved. The game keeps trying.\n") +
                (hosted ? "Down" : "The file title.db could not be written to."));
  // The local title has no such counter, so 0 merely fills the place and is not compared.
  const int tried = hosted ? title->Answered("UpdateUserData") : 0;
  Do("wait 12");
  EXPECT_TRUE(Says()) << "still not saved";
  if (hosted) {
    EXPECT_GT(title->Answered("UpdateUserData"), tried) << "tried again";
  }

  if (hosted) {
    title->Spoil("UpdateUserData", HostedTitle::Fault::None);
  } else {
    setrlimit(RLIMIT_FSIZE, &files);
  }
  // Nothing is tapped between lifting the obstacle and this check, so the pending purchase has to
  // be saved without the player's help.
  Do("wait 12");
  EXPECT_FALSE(Says()) << "saved by the autosave";
  // The next start, from what the title holds.
  driver.reset();
  Do("until scene MainMenu");
  EXPECT_THAT(Record().ownedWeapons, testing::Contains("shotgun"));
}

} // namespace
} // namespace Ferrowin
