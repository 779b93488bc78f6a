#pragma once

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/scene/authored.h"
#include "engine/scene/template.h"

namespace Engine {
class Bundle;
struct Sprite;
} // namespace Engine

namespace Ferrowin {

/// One mission: its stages in play order. Author either list; the other follows from it.
struct MissionConfig {
  std::string id;
  std::vector<Template> stageTemplates; ///< Usable while the episode's bundle is open.
  std::vector<std::string> stageTemplatesNames;
  AUTHORED(MissionConfig, id, stageTemplates, stageTemplatesNames)
};

/// One episode of the campaign: its missions, its look, and the bundle that holds its stages.
class EpisodeConfig : public Asset {
 public:
  void EpisodeAssetsLoaded(std::shared_ptr<Bundle> bundle) { _assetBundle = std::move(bundle); }
  void UnloadEpisodeAssets();
  bool IsLoaded() const { return _assetBundle != nullptr; }
  /// Rebuilds each mission's stages from their names. A name that is not among `loaded` is logged, and leaves
  /// an empty entry.
  void FindStageTemplates(const std::vector<Template>& loaded);
  void CopyTemplateNames();
  bool LastStageOfMission(int mission, int stage) const {
    return stage >= GetStagesCountInMission(mission) - 1;
  }
  int GetStagesCountInMission(int mission) const {
    return int(MissionConfigs.at(mission).stageTemplates.size());
  }

  std::string id; ///< No episode's id may be part of another's: stars are summed by substring.
  std::string bundleName;
  std::vector<MissionConfig> MissionConfigs;
  Template BackgroundProps;
  Color FogColor = Color::White();
  std::shared_ptr<Sprite> bgOverride;
  bool useGradientSky = false;
  std::vector<Color> gradientSkyColor; ///< Two colours.

 private:
  void OnLoad() override;

  std::shared_ptr<Bundle> _assetBundle;
  AUTHORED(EpisodeConfig, id, bundleName, MissionConfigs, BackgroundProps, FogColor, bgOverride,
           useGradientSky, gradientSkyColor)
};

using Episodes = std::vector<std::shared_ptr<EpisodeConfig>>;

/// The campaign, in play order.
class EpisodeOrder : public Asset {
 public:
  Episodes episodeConfigs;
  AUTHORED(EpisodeOrder, episodeConfigs)
};

} // namespace Ferrowin
