#pragma once

#include "backend/data/item_records.h"
#include "engine/canvas/button.h"

namespace Engine {
class Label;
class ScrollRect;
class UIImage;
} // namespace Engine

namespace Ferrowin {

class ScrollRectNested;

/// The catalogue's parts for a slot, the commonest first, with the owned ones marked as available.
std::vector<Skin> SkinsOnOffer(ItemTag slot);

/// A skin part in a row. A tap wears it if it is owned, and otherwise opens the popup that sells it.
class UICustomItem : public Button {
 public:
  void Init(const Ferrowin::Skin& skin);
  void Click() override;

  const Ferrowin::Skin& Skin() const { return _skin; }
  const std::string& SkinId() const { return _skin.id; }

 private:
  void RefreshButton();
  static void ShowCustomizationPopup(const Ferrowin::Skin& skin);

  Ref<UIImage> image;
  Ref<Label> priceAmount;
  Ref<SceneObject> priceTag;
  Ref<SceneObject> selectedFrame;
  Ref<SceneObject> unselectedOwned;
  AUTHORED(UICustomItem, image, priceAmount, priceTag, selectedFrame, unselectedOwned)

  Ferrowin::Skin _skin;
};

/// The row of one slot. Its items are never removed or reordered.
class UICustomizationHorizontal : public Component {
 public:
  void Init(const std::string& headerTitle, ScrollRect& parentScrollRect, const std::vector<Skin>& skins);

 private:
  Ref<Label> title;
  Template itemTemplate;
  Ref<SceneObject> itemParent;
  Ref<ScrollRectNested> scrollRectNested;
  AUTHORED(UICustomizationHorizontal, title, itemTemplate, itemParent, scrollRectNested)

  std::vector<Ref<UICustomItem>> _uiCustomItems;
};

} // namespace Ferrowin
