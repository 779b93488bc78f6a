/*
 * Keeps each mission's stage templates and stage names in step. On load, missing templates are
 * made from the names, and the names are then rewritten from the templates.
 */
#include "backend/data/episode_config.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(EpisodeConfig);
REGISTER_TYPE(EpisodeOrder);

void EpisodeConfig::OnLoad() {
  for (MissionConfig& mission : MissionConfigs) {
    // Authored templates win: with templates A, B and the name C, the names end up as A, B.
    if (!mission.stageTemplates.empty()) continue;
    for (const std::string& name : mission.stageTemplatesNames) mission.stageTemplates.emplace_back(name);
  }
  CopyTemplateNames();
}

void EpisodeConfig::UnloadEpisodeAssets() {
  if (!IsLoaded()) return Log::Error("Asset bundle {} was not loaded, so nothing was done", bundleName);
  // The member is cleared first, so `IsLoaded` is already false while `Unload` runs.
  std::exchange(_assetBundle, nullptr)->Unload();
}

void EpisodeConfig::FindStageTemplates(const std::vector<Template>& loaded) {
  for (MissionConfig& mission : MissionConfigs) {
    mission.stageTemplates.clear();
    for (const std::string& name : mission.stageTemplatesNames) {
      const auto found = std::ranges::find(loaded, name, &Template::Name);
      if (found == loaded.end()) Log::Error("Asset bundle {} has no stage {}", bundleName, name);
      // The empty entry keeps positions aligned with the names: if the second of three is missing,
      // the third stays at index 2.
      mission.stageTemplates.push_back(found == loaded.end() ? Template() : *found);
    }
  }
}

void EpisodeConfig::CopyTemplateNames() {
  for (MissionConfig& mission : MissionConfigs) {
    mission.stageTemplatesNames.clear();
    for (const Template& stage : mission.stageTemplates) mission.stageTemplatesNames.push_back(stage.Name());
  }
}

} // namespace Ferrowin
