/*
 * Starts whole-bundle loads and reports back through callbacks added to the load's `completed`
 * event. `GetInstance` also keeps its callback in `onEnd`, which `LoadUpdate` calls once the
 * request it was given is done.
 */
#include "backend/data/asset_bundle_handler.h"

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(AssetBundleHandler);

void AssetBundleHandler::GetEpisodeConfigurations(Bundle& bundle,
                                                  std::function<void(const Episodes&)> completion) {
  // The order is loaded by itself first, so a bundle without one throws before the rest starts
  // loading.
  const auto order = bundle.Load<EpisodeOrder>("EpisodeOrder");
  if (!order) throw FatalError("The bundle \"" + bundle.Name() + "\" has no campaign");
  bundle.LoadAllAsync()->completed.Add(this, [=](const BundleLoad&) { completion(order->episodeConfigs); });
}

void AssetBundleHandler::GetInstance(Bundle& bundle, std::function<void()> completion,
                                     std::shared_ptr<EpisodeConfig> episode) {
  onEnd = completion;
  bundle.LoadAllAsync()->completed.Add(this, [=](const BundleLoad& load) {
    // Stages are resolved before `completion` runs, so the caller can use the episode's templates
    // at once.
    if (episode) episode->FindStageTemplates(load.templates);
    for (const auto& asset : load.assets) Log::Debug("{}", asset->assetName);
    for (const Template& loaded : load.templates) Log::Debug("{}", loaded.Name());
    if (completion) completion();
  });
}

Routine AssetBundleHandler::LoadUpdate(std::shared_ptr<BundleLoad> request) {
  while (!request->isDone) co_await NextFrame();
  if (onEnd) onEnd();
}

} // namespace Ferrowin
