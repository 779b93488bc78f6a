/*
 * Turns a row of the upgrade table and a token count into a step, and draws levels and tokens as
 * bars.
 */
#include "ui/menus/upgrades/token_progress.h"

#include <fmt/core.h>

#include "backend/data/weapons_config.h"
#include "core/device/localization_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

constexpr int kPointsPerLevel = 100;
// Level 4 gives 400 points and fills 400 / 900, about 0.44 of the bar. Level 9 fills it.
constexpr float kPointsOfAFullBar = 900;

int TopLevel() { return RequireService<WeaponsConfig>().WeaponMaxUpgradeLevel; }

} // namespace

REGISTER_TYPE(TokenProgress);
REGISTER_TYPE(UpgradeAttributeProgress);

// Without a row the need is set one above what is held, so 12 tokens need 13 and HasTokens stays
// false. A row whose target reaches the top level counts as top too. isTop reads level, which must
// therefore stay declared before it.
UpgradeStep::UpgradeStep(std::optional<UpgradeRank> row, int tokens)
    : level(row ? row->targetRank : TopLevel()),
      tokens(tokens),
      tokensNeeded(row ? row->certs : tokens + 1),
      price(row ? row->sc : 0),
      isTop(level >= TopLevel()) {}

std::string UpgradeStep::LevelText() const { return fmt::format("LVL {:02}", level); }

void TokenProgress::Init(float tokensProgressValue, const std::string& textValue) {
  UpdateProgress(tokensProgressValue);
  if (tokenAmount) tokenAmount->text = textValue;
}

void TokenProgress::UpdateProgress(float progress) {
  tokensSlider->SetValue(progress);
  tokensSliderFill->color = progress >= 1 ? tokenProgressColorFull : tokenProgressColorNotFull;
}

void UpgradeAttributeProgress::Init(const std::string& attributeTitle, const UpgradeStep& currentRank) {
  const int points = currentRank.level * kPointsPerLevel;
  tokenProgress->Init(float(points) / kPointsOfAFullBar, std::to_string(points));
  title->text = Translate(attributeTitle);
}

} // namespace Ferrowin
