/*
 * Pins down how stored player and catalogue data turn into usable records: display texts, gem
 * prices, combined item data, inventory defaults and challenge progress. The fixture cases that
 * need a stored save put it on the title before they log in, because the login brings it in. A
 * save is a dictionary from key to JSON text, so the records inside it appear as escaped strings.
 * Changes to a record count once its saver has been called.
 */
#include "backend/backend_fixture.h"
#include "backend/client/backend_extensions.h"
#include "backend/economy/challenge_controller.h"
#include "backend/economy/inventory.h"

namespace Ferrowin {
namespace {

using namespace BackendExtensions;
using testing::ElementsAre;

TEST(LootBoxText, ShowsOnlyTheUnitsThatMatter) {
  // Fractions are cut off: 309.9 gives 05m 09s. Whole days are dropped, so 26 hours show as 02h. A
  // unit appears once it or a larger one is above zero, which is why -65, with minutes of -1 and
  // seconds of -5, shows just -05s.
  const std::pair<double, const char*> cases[] = {
      {7509, "02h 05m 09s"}, {309.9, "05m 09s"},         {9, "09s"},
      {60, "01m 00s"},       {26 * 3600, "02h 00m 00s"}, {-65, "-05s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ToDisplayText(FromSeconds(seconds)), text);
}

TEST_F(BackendTest, AGemBuysTwoHoursWithHalvesToEven) {
  // The price is the time left divided by two hours, rounded, and at least 1. Halves go to the
  // even number: 10,800 s is 1.5 and costs 2, while 18,000 s is 2.5 and costs 2 as well. A box
  // already due still costs 1.
  for (const auto& [seconds, price] :
       {std::pair{-50, 1}, {3600, 1}, {10'799, 1}, {10'800, 2}, {18'000, 2}, {21'600, 3}}) {
    LootBox box;
    box.UnlocksAt = DateTime::UtcNow() + FromSeconds(seconds);
    EXPECT_EQ(box.UnlockGemPrice(), price) << seconds;
  }
}

TEST_F(BackendTest, AnInstanceOverlaysItsCatalogueItemKeyByKey) {
  backend->CatalogItems = {
      {.ItemId = "gun",
       .Tags = {"equippablehead", "unique", "Hidden"},
       .CustomData =
           R"({"Rank":2,"Rarity":1,"Attributes":{"Accuracy":1,"Damage":1},"Constants":{"a":"b"}})"}};
  // The overlay works on whole top-level keys. Damage 2 replaces the catalogue's Attributes
  // entirely, so Accuracy disappears; a Rarity that doesn't parse leaves the catalogue's 1; a null
  // for Constants counts as a value and clears them.
  ItemInstance gun{
      .ItemId = "gun",
      .CustomData = {
          {"Rank", ""}, {"Rarity", "x"}, {"Attributes", R"({"Damage":2})"}, {"Constants", "null"}}};
  CustomData data = GetCombinedCustomData(gun);
  EXPECT_EQ(Json::Serialize(data),
            R"({"Rank":2,"Rarity":1,"Attributes":{"Damage":2},"Configuration":{},"Constants":{},"Slot":""})");

  // Values that differ from the catalogue throughout show that the instance's own keys win after a
  // write.
  data = {7, ItemRarity::Epic, {{"Discount", 3}}, {{"c", "d"}}, {{"e", "f"}}, "left"};
  SetCustomData(gun, data);
  EXPECT_EQ(Json::Serialize(GetCombinedCustomData(gun)), Json::Serialize(data));
  // The slot tag is recognised despite its lower-case spelling, whereas the tag list below returns
  // just Hidden out of the three.
  EXPECT_EQ(ToSkin(gun).itemTag, ItemTag::EquippableHead);
  EXPECT_THAT(GetTags(gun), ElementsAre(ItemTag::Hidden));
}

TEST_F(BackendTest, ThePlayerRecordSurvivesGapsAndDamage) {
  // A missing or null field takes a new record's default, such as ten skins, but an explicitly
  // empty list or map stays empty, as the next record shows.
  const auto sparse = Json::Deserialize<Inventory>(R"({"money":5,"currentHead":"hat","unlockedSkins":null})");
  EXPECT_THAT(sparse.ownedWeapons, ElementsAre("bazooka"));
  EXPECT_EQ(sparse.unlockedSkins.size(), 10u);
  EXPECT_EQ(sparse.shopNotifications.size(), 4u);
  EXPECT_TRUE(sparse.IsSkinSelected("hat") && !sparse.IsSkinSelected("brix_basic_head"));
  const auto emptied = Json::Deserialize<Inventory>(R"({"unlockedSkins":[],"shopNotifications":{}})");
  EXPECT_TRUE(emptied.unlockedSkins.empty() && emptied.shopNotifications.empty());

  EXPECT_EQ(Inventory::Saved().currentWeapon, "bazooka") << "a new record's, without a save layer";
  // The outer dictionary is valid; the Inventory text inside it breaks off, so the damage surfaces
  // when that record is read and not at login.
  StoreOnTitle("SaveData", R"({"Inventory":"{\"money\":"})");
  LogIn();
  // Has to come before the read, which logs the error.
  ExpectError("Exception");
  auto [inventory, save] = UseFromSave<Inventory>();
  ASSERT_TRUE(inventory);
  inventory->money = 9;
  save(*inventory);
  EXPECT_EQ(UseFromSave<Inventory>().record->money, 9);
  EXPECT_EQ(Inventory::Saved().money, 9);
  for (int upload = 0; upload < 2; ++upload) { // the first was in flight as the record was saved
    RequireService<ISaveSystem>().SaveData({}, true);
    Settle();
  }
  // The damaged text is kept on the title beside the new record, for someone to mend.
  const auto stored = Json::Deserialize<SaveDictionary>(StoredOnTitle("SaveData"));
  EXPECT_EQ(Json::Deserialize<std::string>(stored.at("InventoryUnreadable")), R"({"money":)");
  EXPECT_EQ(Json::Deserialize<Inventory>(stored.at("Inventory")).money, 9);
}

TEST_F(BackendTest, SkinsAreUnlockedAndAnnouncedOnce) {
  LogIn();
  int announced = 0;
  Bus().Connect(FerrowinEvents::ON_SKIN_UNLOCKED, this, [&] { ++announced; });
  // The component runs twice, yet the list grows from 10 to 14 and is announced once: skins
  // already owned and the unknown nobody add nothing.
  for (int i = 0; i < 2; ++i) Load("UnlockSkins: {skinsToUnlock: [brix_basic, nobody, brix_knight]}");
  Step();
  const Inventory inventory = *UseFromSave<Inventory>().record;
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(inventory.unlockedSkins.size(), 14u);
  EXPECT_THAT(inventory.shopNotifications, ElementsAre(std::pair("rare", true)));
}

TEST_F(BackendTest, ChallengesOutsideTheSavedArrayAreIgnored) {
  StoreOnTitle("SaveData", R"({"CHALLENGE_PROGRESS":"[true,false]"})");
  // The controller exists before the login, so it must take up the progress when the save arrives.
  Load("ChallengeController:");
  Step();
  LogIn();
  // The array has two entries, so -1 and 2 lie just outside its two ends. Both are logged and
  // leave the progress as it was.
  for (const int level : {-1, 2}) Bus().Send(OnChallengeLevelCompleted{level});
  EXPECT_EQ(Logged("There is no challenge"), 2);
  EXPECT_FALSE(ChallengeController::instance()->IsChallengeBundleCompleted());
  Bus().Send(OnChallengeLevelCompleted{1});
  EXPECT_EQ(RequireService<ISaveSystem>().Dictionary().at("CHALLENGE_PROGRESS"), "[true,true]");
}

} // namespace
} // namespace Ferrowin
