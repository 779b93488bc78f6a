#pragma once

#include "backend/data/item_records.h"
#include "ui/framework/popup.h"

namespace Engine {
class Button;
class Label;
class UIImage;
} // namespace Engine

namespace Ferrowin {

class ButtonWithCurrency;

/// Shows one skin part at a time and sells it. Browsing wears each owned part that it passes, and tries on
/// the others.
class CustomizationPopup : public Popup {
 public:
  void Init(const Skin& skin);

 private:
  void OnAwake() override;

  void Browse(int direction);
  void Buy();
  void OnBought(bool success);
  void Close();

  Ref<Label> title;
  Ref<Label> rarity;
  Ref<UIImage> image;
  Ref<Button> previousItem;
  Ref<Button> nextItem;
  Ref<Button> closeButton;
  Ref<ButtonWithCurrency> buttonWithCurrency;
  AUTHORED(CustomizationPopup, title, rarity, image, previousItem, nextItem, closeButton, buttonWithCurrency)

  Skin shown;
};

} // namespace Ferrowin
