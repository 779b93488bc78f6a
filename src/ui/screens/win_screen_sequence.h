#pragma once

#include "backend/client/function_records.h"
#include "backend/client/item_kinds.h"
#include "engine/animation/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"

namespace Ferrowin {

/// The win screen's animation: the banner, each loot box until it is claimed, the stars with the buttons, and
/// the coins counted up. A tap skips ahead, except while a box waits. It only shows what is credited already.
class WinScreenSequence : public Component {
 public:
  /// Hides every element, after putting back what a run that was left halfway had moved.
  void ClearScreen();
  Routine Sequence(OnLevelCompleteDataReceived data);

 private:
  void OnStart() override;
  void OnFrame() override;

  Routine ShowMissionComplete();
  Routine ShowLootBoxes(std::vector<ItemInstance> responseLootBoxes);
  Routine ShowLootBox(ItemRarity itemRarity);
  Routine DisplayStarsSequence(int rating);
  Routine DisplayButtonsSequence();
  Routine StatsSequence(LevelCompleteResponse response);

  /// Makes `step` one that a skip completes, and waits for its end.
  Until Play(const Tween& step);
  void CancelSequences();
  void OfferLootBox(float restY);
  void ClaimLootBox(float restY);
  void ShowBox(bool show);
  void ShowBackgroundRays();
  void AppendStar(const Engine::Sequence& sequence, int index);
  void ChangeStat(const Engine::Sequence& sequence, int sum, const std::string& text, bool first);
  void ShowTotal(const char* caption, int64_t total);

  Ref<SceneObject> missionComplete, campaignComplete;
  Ref<RectTransform> lootBox;
  Ref<SceneObject> backgroundRays;
  std::vector<Ref<SceneObject>> sparkles;
  Ref<Button> claimLootBoxButton;
  float rayRotationDuration = 3.5f;
  float rayScaleDelayDuration = 0.2f;
  float rayScaleDuration = 0.4f;
  Ref<SceneObject> starContainer;
  Ref<SceneObject> splash;
  std::vector<Ref<SceneObject>> stars;
  Ref<RectTransform> navigationButtons;
  Ref<RectTransform> graphicContainer; ///< The panel; its parent is shown and hidden with it.
  Ref<SceneObject> textContainer;
  Ref<SceneObject> totalMoneyContainer;
  Ref<Label> totalMoneyText, totalMoneyValue;
  Ref<SceneObject> statContainer;
  Ref<Label> statText, statValue;
  AUTHORED(WinScreenSequence, missionComplete, campaignComplete, lootBox, backgroundRays, sparkles,
           claimLootBoxButton, rayRotationDuration, rayScaleDelayDuration, rayScaleDuration, starContainer,
           splash, stars, navigationButtons, graphicContainer, textContainer, totalMoneyContainer,
           totalMoneyText, totalMoneyValue, statContainer, statText, statValue)

  std::vector<Tween> steps; ///< Of this run so far.
  Tween claim;              ///< A skip doesn't touch it.
  bool skipped = false;
  bool _canSkipTween = false;
  int64_t _totalMoney = 0;
  float _totalMoneyOrigPosition = 0;
};

} // namespace Ferrowin
