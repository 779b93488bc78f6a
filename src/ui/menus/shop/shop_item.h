#pragma once

#include "backend/data/item_records.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Label;
class UIImage;
} // namespace Engine

namespace Ferrowin {

/// The cell of a weapon for sale: green when the player can afford it, and grey when not.
class ShopItem : public Component {
 public:
  /// One face of the cell.
  struct ShopButton {
    Ref<SceneObject> gObject;
    Ref<Button> button;
    Ref<Label> weaponPrice;
    Ref<Label> weaponName;
    Ref<UIImage> weaponSprite;
    Color borderColor;
    AUTHORED(ShopButton, gObject, button, weaponPrice, weaponName, weaponSprite, borderColor)
  };

  /// A click jolts the cell and calls back whether or not the weapon is `unlocked`, that is, affordable.
  void Populate(const Weapon& w, bool unlocked, std::function<void()> callback);
  void ButtonsInteractable(bool buttonsEnabled);
  /// Frames the cell while its weapon is the one on show.
  void ShowPreviewed(bool previewed);

 private:
  ShopButton grayButton;
  ShopButton greenButton;
  Ref<UIImage> border;
  Ref<UIImage> previewFrame;
  AUTHORED(ShopItem, grayButton, greenButton, border, previewFrame)

  ShopButton currentButton;
};

} // namespace Ferrowin
