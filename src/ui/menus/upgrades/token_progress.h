#pragma once

#include "backend/economy/upgrade_handler.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
class Slider;
class UIImage;
} // namespace Engine

namespace Ferrowin {

/// Where a weapon or the hero stands on the ladder of upgrades. A rank without a row in the table is the top.
struct UpgradeStep {
  UpgradeStep(std::optional<UpgradeRank> row, int tokens);

  bool HasTokens() const { return tokens >= tokensNeeded; }
  /// "LVL 03".
  std::string LevelText() const;

  int level;
  int tokens;
  int tokensNeeded;
  int price; ///< Coins.
  bool isTop;
};

/// A bar that changes colour when it is full.
class TokenProgress : public Component {
 public:
  void Init(float tokensProgressValue, const std::string& textValue);
  void UpdateProgress(float progress);

 private:
  Ref<Slider> tokensSlider;
  Ref<UIImage> tokensSliderFill;
  Color tokenProgressColorFull;
  Color tokenProgressColorNotFull;
  Ref<Label> tokenAmount; // optional
  AUTHORED(TokenProgress, tokensSlider, tokensSliderFill, tokenProgressColorFull, tokenProgressColorNotFull,
           tokenAmount)
};

/// A row of the upgrade popup. Every attribute shows its item's level.
class UpgradeAttributeProgress : public Component {
 public:
  void Init(const std::string& attributeTitle, const UpgradeStep& currentRank);

 private:
  Ref<TokenProgress> tokenProgress;
  Ref<Label> title;
  AUTHORED(UpgradeAttributeProgress, tokenProgress, title)
};

} // namespace Ferrowin
