/*
 * Walks the skins and weapons of the catalogue and checks each against the hero template: its icon
 * must load, and a part with the item's id must hang below the hero.
 */
#include "engine/assets/resources.h"
#include "engine/base/value.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

using Wardrobe = SceneTest;

// Parts are found by name, so a slip would show only as a hero without a head.
TEST_F(Wardrobe, EverySkinAndWeaponOfTheCatalogueHasAModelAndAnIcon) {
  const SceneObject& hero = *Template("figures/hero_preview");
  const Value catalogue = ParseJson(Resources::Text("title/catalog").value()).value();
  for (const Value& item : catalogue.AsList()) {
    const std::string &id = item.Find("ItemId")->AsString(), &kind = item.Find("ItemClass")->AsString();
    if (kind != "Skin" && kind != "Weapon") continue;
    EXPECT_TRUE(Sprite::Load((kind == "Skin" ? "HybridSkins/" : "") + id + "_icon")) << id;

    const SceneObject* part = hero.FindBelow(id);
    // Fatal, since the checks below dereference the part; the first missing one ends the walk.
    ASSERT_TRUE(part) << id;
    const bool isForSale = item.Find("VirtualCurrencyPrices") != nullptr;
    // An item with a price must start hidden, one without a price must start shown.
    EXPECT_EQ(part->IsActiveSelf(), !isForSale) << id << ": the hero starts in what costs nothing";
    EXPECT_TRUE(!isForSale || part->GetComponent<Renderer>()) << id;
  }
}

} // namespace
} // namespace Ferrowin
