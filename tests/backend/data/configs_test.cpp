/*
 * Holds the weapon, skin, episode and tutorial data against the sprites, bundles and title that
 * have to match it. The fixture cases log in first and then read the configs as services; the last
 * two need no login and work on a config built by hand and on the name generator. Episodes load
 * asynchronously, so their results arrive in callbacks, and the test steps the engine until they
 * have.
 */
#include "backend/backend_fixture.h"
#include "backend/data/asset_bundle_handler.h"
#include "backend/data/name_generator.h"
#include "backend/data/skins_config.h"
#include "backend/data/tutorial_config.h"
#include "backend/data/weapons_config.h"
#include "core/events/game_events.h"
#include "engine/render/sprite.h"

namespace Ferrowin {
namespace {

TEST_F(BackendTest, TheShippedAssetsAgreeWithTheCatalogue) {
  LogIn();
  const WeaponsConfig& weapons = RequireService<WeaponsConfig>();
  EXPECT_EQ(std::ssize(weapons.weapons), weapons.WeaponCount());
  for (const Weapon& weapon : weapons.weapons) {
    EXPECT_EQ(weapons.GetPriceById(weapon.id), weapon.price) << weapon.id;
    EXPECT_TRUE(Sprite::Load(weapon.id + "_icon")) << weapon.id;
  }
  // A new player doesn't own the laser, so the lookup falls back to the bazooka.
  EXPECT_EQ(weapons.GetOwnedWeaponById("laser").id, "bazooka");

  const SkinsConfig& skins = RequireService<SkinsConfig>();
  for (const CharacterSkin& character : skins.characterSkins) {
    EXPECT_GE(character.skinIds.size(), 3u);
    for (const std::string& id : character.skinIds) {
      EXPECT_NE(skins.GetSkinById(id).itemTag, ItemTag::None) << id;
      // A part repeats the rarity of the character it belongs to, so the two entries have to
      // change together.
      EXPECT_EQ(skins.GetSkinById(id).rarity, character.rarity) << id;
      EXPECT_TRUE(skins.LoadSkinIcon(id)) << id;
    }
  }
}

TEST_F(BackendTest, TheTitleKnowsEveryShippedMissionAndItsStagesLoad) {
  LogIn();
  auto& bundles = SceneObject::Create().AddComponent<AssetBundleHandler>();
  Episodes episodes;
  bundles.GetEpisodeConfigurations(*bundles.LoadAssetBundle("data"),
                                   [&](const Episodes& loaded) { episodes = loaded; });
  // The callback fills a local by reference, so the wait must succeed before the loop reads it;
  // otherwise the test stops here.
  ASSERT_TRUE(RunUntil([&] { return !episodes.empty(); }));
  for (const auto& episode : episodes) {
    const auto bundle = bundles.LoadAssetBundle(episode->bundleName);
    bundles.GetInstance(
        *bundle, [&] { episode->EpisodeAssetsLoaded(bundle); }, episode);
    ASSERT_TRUE(RunUntil([&] { return episode->IsLoaded(); }));
    for (const MissionConfig& mission : episode->MissionConfigs) {
      EXPECT_TRUE(mission.stageTemplates.at(0)) << mission.id;
      // The title knows a mission by the episode's id, an underscore and the mission's id.
      EXPECT_TRUE(Win(episode->id + "_" + mission.id).Success) << episode->id << mission.id;
    }
    episode->UnloadEpisodeAssets();
    // Unloading empties the template references but leaves the mission entries in place.
    EXPECT_FALSE(episode->MissionConfigs.at(0).stageTemplates.at(0));
  }
}

TEST_F(BackendTest, WearingAPartHidesOnlyTheOthersOfItsSlot) {
  LogIn();
  SceneObject& model = Load(R"(
    children:
      - {name: brix_basic_head}
      - {name: brix_basic_body}
      - {name: neck, active: false, children: [{name: brix_pirate_head, active: false}]})");
  const SkinsConfig& skins = RequireService<SkinsConfig>();
  skins.SetCharacterSkin(model, skins.GetSkinById("brix_pirate_head"));
  EXPECT_FALSE(model.Find("brix_basic_head")->IsActiveSelf());
  EXPECT_TRUE(model.Find("brix_basic_body")->IsActiveSelf());
  // The part is found and switched on although it sits under neck, which starts inactive; the
  // check reads the part's own flag.
  EXPECT_TRUE(model.Find("neck/brix_pirate_head")->IsActiveSelf());
}

TEST_F(BackendTest, TutorialConstraintsFollowTheirStep) {
  LogIn();
  // After shows once the step is seen, Before until then. Late doesn't react to the marking itself
  // and waits for the next initialisation, but its callback still switches Flag on when the step
  // is marked.
  SceneObject& root = Load(R"yaml(
    children:
      - {name: After, TutorialConstraint: {tutorialId: step}}
      - {name: Before, active: false, TutorialConstraint: {tutorialId: step, enableOnCompletion: false}}
      - {name: Late, TutorialConstraint: {tutorialId: step, enableOnCallback: false, tutorialSeenCallback: "Flag:SetActive(true)"}}
      - {name: Flag, active: false})yaml");
  const auto shown = [&] {
    std::string names;
    for (const SceneObject* child : root.Children()) names += child->IsActive() ? child->name : "";
    return names;
  };
  int marks = 0;
  Bus().Connect<OnTutorialMarkedSeen>(this, [&] { ++marks; });
  TutorialConfig::InitTutorialConstraints(root);
  EXPECT_EQ(shown(), "Before");
  // The second marking finds the step already seen and sends no event, hence a single mark.
  for (int i = 0; i < 2; ++i) RequireService<TutorialConfig>().MarkTutorialSeen("step");
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(shown(), "AfterFlag");
  TutorialConfig::InitTutorialConstraints(root);
  EXPECT_EQ(shown(), "AfterLateFlag");
}

TEST(Hints, UnviewedOnesComeFirstInTheirOrder) {
  TutorialConfig config;
  // The third field marks a as viewed, so it moves behind b and c, which keep their order.
  config.infoPanels = {{"a", nullptr, true}, {"b"}, {"c"}};
  std::string order;
  for (const auto* panel : config.GetInfoPanels()) order += panel->Text;
  EXPECT_EQ(order, "bca");
}

TEST(Names, AreShortAndVaried) {
  const Engine::Run run; // the picks are the run's
  std::set<std::string> names;
  for (int i = 0; i < 2000; ++i) names.insert(NameGenerator::Name());
  EXPECT_GT(names.size(), 1500u);
  // Each passes on an empty set; the count above rules that out.
  EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[#_]?[A-Za-z]+ ?[A-Za-z]*[0-9]*_?")));
  EXPECT_THAT(names, testing::Each(testing::SizeIs(testing::Le(15u))));
}

} // namespace
} // namespace Ferrowin
