#pragma once

#include "backend/data/episode_config.h"
#include "engine/assets/bundle.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Opens bundle files and loads what they hold. Completions run in a later frame.
class AssetBundleHandler : public Component {
 public:
  /// Null when the file cannot be opened.
  std::shared_ptr<Bundle> LoadAssetBundle(const std::string& fileName) const {
    return Bundle::Open(fileName);
  }
  /// Gives the episodes of the bundle's "EpisodeOrder". Throws `FatalError` when it has none.
  void GetEpisodeConfigurations(Bundle& bundle, std::function<void(const Episodes&)> completion);
  /// Loads the whole bundle, and points the episode's missions at their stages in it.
  void GetInstance(Bundle& bundle, std::function<void()> completion,
                   std::shared_ptr<EpisodeConfig> episode = {});
  /// Waits for the load, then calls the completion of the last `GetInstance`.
  Routine LoadUpdate(std::shared_ptr<BundleLoad> request);

 private:
  Ref<Component> progress; ///< A slider, which loading leaves alone.
  std::function<void()> onEnd;
  AUTHORED(AssetBundleHandler, progress)
};

} // namespace Ferrowin
