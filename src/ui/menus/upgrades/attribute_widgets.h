#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Label;
class UIImage;
} // namespace Engine

/// Widgets for upgrade pages that price attributes one by one. The shipped page doesn't use them.
namespace Ferrowin {

class AttributeInformation : public Component {
 public:
  void AttributeInfo(const std::string& attrName, const std::string& attrLevel, bool upgraded);

 private:
  Ref<Label> attributeName;
  Ref<Label> attributeLevel;
  AUTHORED(AttributeInformation, attributeName, attributeLevel)
};

class AttributeUpgradeElement : public Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  /// A tap calls back with the name in lower case.
  void SetAttributes(const std::string& attrName, int attrLevel, int attrPremiumPrice, Callback callback);
  /// A tap calls back with no name.
  void RandomAttribute(Callback callback);

 private:
  void Bind(std::string attribute, Callback callback);

  Ref<Label> attributeName;
  Ref<Label> currentAttributeLevel;
  Ref<Label> nextAttributeLevel;
  Ref<Button> button;
  Ref<Label> premiumPrice;
  AUTHORED(AttributeUpgradeElement, attributeName, currentAttributeLevel, nextAttributeLevel, button,
           premiumPrice)
};

class UpgradeWithCoinButton : public Component {
 public:
  void Init(int amount, bool interactable);

 private:
  Ref<Button> button;
  Ref<Label> price;
  Ref<UIImage> upgrade;
  Color uninteractableColor = Color::Red();
  AUTHORED(UpgradeWithCoinButton, button, price, upgrade, uninteractableColor)
};

} // namespace Ferrowin
