#pragma once

#include "backend/client/item_kinds.h"
#include "engine/canvas/button.h"

namespace Engine {
class Label;
class UIImage;
struct Sprite;
} // namespace Engine

namespace Ferrowin {

/// A button with a title and a price.
class ButtonWithCurrency : public Button {
 public:
  /// Whether it can be pressed is the caller's to say.
  void Init(int priceAmount, const std::string& buttonText, bool hasEnoughMoney);

 private:
  CurrencyType currencyType = CurrencyType::None;
  Ref<UIImage> currencyImage;
  Ref<SceneObject> priceContent;
  std::shared_ptr<Sprite> softCurrencyIcon;
  std::shared_ptr<Sprite> hardCurrencyIcon;
  Ref<Label> title;
  Ref<Label> price;
  Color _priceColorEnoughMoney = Color::White();
  Color _priceColorNotEnoughMoney = Color::Red();
  AUTHORED(ButtonWithCurrency, currencyType, currencyImage, priceContent, softCurrencyIcon, hardCurrencyIcon,
           title, price, _priceColorEnoughMoney, _priceColorNotEnoughMoney)
};

} // namespace Ferrowin
