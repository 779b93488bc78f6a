#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/authored.h"

namespace Engine {
class SceneObject;
struct Sprite;
} // namespace Engine

namespace Ferrowin {

/// The one-time tutorial steps, whose seen flags are kept in the player record, and the home screen's hints.
class TutorialConfig : public Asset {
 public:
  static constexpr const char* kResource = "Config/TutorialConfig";

  static constexpr const char* FirstLevelCompleted = "TUTORIAL_LEVEL_1_COMPLETED";
  static constexpr const char* SecondLevelStarted = "TUTORIAL_LEVEL_2_STARTED";
  static constexpr const char* SecondLevelCompleted = "TUTORIAL_LEVEL_2_COMPLETED";
  static constexpr const char* SecondWeaponReceivedCompleted = "TUTORIAL_SECOND_WEAPON_RECEIVED_COMPLETED";
  static constexpr const char* MissionSelectScreenCompleted = "TUTORIAL_MISSION_SCREEN_COMPLETED";

  struct InfoPanelData {
    std::string Text;
    std::shared_ptr<Engine::Sprite> Sprite;
    bool viewed = false; ///< Lasts for the run.
    AUTHORED(InfoPanelData, Text, Sprite, viewed)
  };

  bool HasSeenTutorial(const std::string& tutorialId) const;
  /// The first time, sends `OnTutorialMarkedSeen` and only then saves.
  void MarkTutorialSeen(const std::string& tutorialId) const;
  /// The unviewed ones first, or in random order once all are viewed. They point into `infoPanels`.
  std::vector<InfoPanelData*> GetInfoPanels();
  /// Checks every `TutorialConstraint` on or below `root`, active or not.
  static void InitTutorialConstraints(SceneObject& root);

  std::vector<InfoPanelData> infoPanels;
  int maxHintsOnHomeScreen = 5;
  AUTHORED(TutorialConfig, infoPanels, maxHintsOnHomeScreen)
};

} // namespace Ferrowin
