#include "ui/screens/loot_box_visuals.h"

#include "core/device/localization_manager.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(LootBoxSprite, SetLootBoxAppearance);
REGISTER_TYPE(LootBoxAppearance, SetLootBoxAppearance);
REGISTER_TYPE(LootBoxItem);
REGISTER_TYPE(LootBoxItemsCollection);

void LootBoxSprite::ActivateAppearance(ItemRarity rarity) {
  const std::array sprites{common, rare, epic, legendary};
  if (size_t(rarity) < sprites.size()) lootBoxImage->sprite = sprites[size_t(rarity)];
}

void LootBoxAppearance::SetLootBoxAppearance(ItemRarity rarity) {
  Clear();
  ActivateAppearance(rarity);
}

void LootBoxAppearance::Clear() {
  for (const Parts* parts : Sets()) {
    for (const auto& part : *parts) part->SetActive(false);
  }
}

void LootBoxAppearance::ActivateAppearance(ItemRarity rarity) {
  if (size_t(rarity) >= Sets().size()) return;
  for (const auto& part : *Sets()[size_t(rarity)]) part->SetActive(true);
}

void LootBoxItem::SetItem(const std::string& name, std::string info, std::shared_ptr<Sprite> image) {
  // The title names a bundle of tokens with its size: "Hero Tokens x2". A no-break space keeps the size on
  // the line of the name's last word. An item's name is the catalogue's, read in the player's language; a
  // currency's, which comes with its amount, stays as it is.
  const size_t suffix = std::min(name.rfind(" x"), name.size());
  nameText->text = info.empty() ? Translate(name.substr(0, suffix)) : name.substr(0, suffix);
  if (suffix < name.size()) nameText->text += "\u00A0" + name.substr(suffix + 1);
  amountText->text = std::move(info);
  itemImage->sprite = std::move(image);
}

void LootBoxItemsCollection::ApplyLayout(const std::vector<Ref<SceneObject>>& items) const {
  const std::array layouts{&oneLayout, &twoLayout, &threeLayout, &fourLayout, &fiveLayout};
  if (!items.empty() && items.size() <= layouts.size()) CopyLayouts(items, *layouts[items.size() - 1]);
}

void LootBoxItemsCollection::CopyLayouts(const std::vector<Ref<SceneObject>>& items, const Layout& layout) {
  for (size_t i = 0; i < items.size(); ++i) {
    const RectTransform& place = *layout.at(i);
    auto& rect = items[i]->GetOrAddComponent<RectTransform>();
    rect.SetAnchors(place.AnchorMin(), place.AnchorMax());
    rect.SetAnchoredPosition(place.AnchoredPosition());
    rect.SetSizeDelta(place.SizeDelta());
  }
}

} // namespace Ferrowin
