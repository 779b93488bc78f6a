/*
 * Fills the labels of three upgrade widgets and ties a tap on an attribute's button to the
 * caller's callback. The widgets keep no level or price of their own, so the caller sets them
 * again after a change.
 */
#include "ui/menus/upgrades/attribute_widgets.h"

#include "core/util/string_utils.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

// The next level shown is this far above the current one: level 4 announces 7.
constexpr int kLevelsPerUpgrade = 3;

} // namespace

REGISTER_TYPE(AttributeInformation);
REGISTER_TYPE(AttributeUpgradeElement);
REGISTER_TYPE(UpgradeWithCoinButton);

void AttributeInformation::AttributeInfo(const std::string& attrName, const std::string& attrLevel,
                                         bool upgraded) {
  attributeName->text = attrName;
  attributeLevel->text = attrLevel;
  attributeName->color = attributeLevel->color = upgraded ? Color::Red() : Color::Black();
}

void AttributeUpgradeElement::SetAttributes(const std::string& attrName, int attrLevel, int attrPremiumPrice,
                                            Callback callback) {
  attributeName->text = attrName;
  currentAttributeLevel->text = std::to_string(attrLevel);
  nextAttributeLevel->text = std::to_string(attrLevel + kLevelsPerUpgrade);
  premiumPrice->text = std::to_string(attrPremiumPrice);
  Bind(StringUtils::ToLower(attrName), std::move(callback));
}

void AttributeUpgradeElement::RandomAttribute(Callback callback) { Bind("", std::move(callback)); }

// Both setters end here. Clearing first lets a widget be filled again without calling the earlier
// callback too, and the name is stored by value, so it outlives the caller's string.
void AttributeUpgradeElement::Bind(std::string attribute, Callback callback) {
  button->clicked.Clear();
  button->clicked.Add(this, std::bind_front(std::move(callback), std::move(attribute)));
}

void UpgradeWithCoinButton::Init(int amount, bool interactable) {
  price->color = interactable ? Color::White() : uninteractableColor;
  price->text = std::to_string(amount);
  button->interactable = interactable;
  upgrade->Object().SetActive(interactable);
}

} // namespace Ferrowin
