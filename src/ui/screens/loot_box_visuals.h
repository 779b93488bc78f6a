#pragma once

#include "backend/client/item_kinds.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"

namespace Ferrowin {

/// A box image with a picture for each rarity.
class LootBoxSprite : public Component {
 public:
  void SetLootBoxAppearance(ItemRarity rarity) { ActivateAppearance(rarity); }
  /// A value that is no rarity changes nothing.
  void ActivateAppearance(ItemRarity rarity);

 private:
  std::shared_ptr<Sprite> common, rare, epic, legendary;
  Ref<UIImage> lootBoxImage;
  AUTHORED(LootBoxSprite, common, rare, epic, legendary, lootBoxImage)
};

/// A box made of parts, with a set for each rarity.
class LootBoxAppearance : public Component {
 public:
  void SetLootBoxAppearance(ItemRarity rarity);
  void Clear();
  /// Leaves the other rarities' parts as they are.
  void ActivateAppearance(ItemRarity rarity);

 private:
  using Parts = std::vector<Ref<SceneObject>>;
  std::array<const Parts*, 4> Sets() const { return {&commonParts, &rareParts, &epicParts, &legendaryParts}; }

  Parts commonParts, rareParts, epicParts, legendaryParts;
  AUTHORED(LootBoxAppearance, commonParts, rareParts, epicParts, legendaryParts)
};

/// One reward's tile.
class LootBoxItem : public Component {
 public:
  void SetItem(const std::string& name, std::string info, std::shared_ptr<Sprite> image);

 private:
  Ref<Label> nameText, amountText;
  Ref<UIImage> itemImage;
  AUTHORED(LootBoxItem, nameText, amountText, itemImage)
};

/// Places one to five reward tiles.
class LootBoxItemsCollection : public Component {
 public:
  using Layout = std::vector<Ref<RectTransform>>;

  /// Any other number of tiles stays where it is.
  void ApplyLayout(const std::vector<Ref<SceneObject>>& items) const;
  static void CopyLayouts(const std::vector<Ref<SceneObject>>& items, const Layout& layout);

 private:
  Layout oneLayout, twoLayout, threeLayout, fourLayout, fiveLayout;
  AUTHORED(LootBoxItemsCollection, oneLayout, twoLayout, threeLayout, fourLayout, fiveLayout)
};

} // namespace Ferrowin
