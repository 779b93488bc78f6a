/*
 * Fills in a button's title and price, and colours the price by whether the player can afford it.
 */
#include "ui/menus/shop/button_with_currency.h"

#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ButtonWithCurrency);

void ButtonWithCurrency::Init(int priceAmount, const std::string& buttonText, bool hasEnoughMoney) {
  title->text = buttonText;
  price->text = std::to_string(priceAmount);
  price->color = hasEnoughMoney ? _priceColorEnoughMoney : _priceColorNotEnoughMoney;
  priceContent->SetActive(currencyType != CurrencyType::None);
  // With None the price is hidden, so its icon is left alone. Any type but SC gets the hard
  // currency icon.
  if (currencyType != CurrencyType::None)
    currencyImage->sprite = currencyType == CurrencyType::SC ? softCurrencyIcon : hardCurrencyIcon;
}

} // namespace Ferrowin
