// Components that load a scene by its index.

#include "engine/canvas/slider.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Ferrowin {
namespace {

/// Loads its scene when a control asks.
class LoadScene : public Component {
 public:
  void Load() { Scenes::Load(scene); }

 private:
  int scene = 0;
  AUTHORED(LoadScene, scene)
};

/// Goes on to the start-up scene.
class LoadSceneAsync : public Component {
  static constexpr int kStartUpScene = 1;

  void OnStart() override { Scenes::LoadAsync(kStartUpScene); }
};

/// Loads its scene as it starts, and shows how far that has come.
class UILoadingScreen : public Component {
  static constexpr float kProgressBeforeActivation = 0.9f;

  void OnStart() override { StartRoutine(LoadSceneDeferred()); }

  Routine LoadSceneDeferred() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneToLoad, loadSceneMode);
    while (!load->isDone) {
      progressSlider->SetValue(Clamp01(load->progress / kProgressBeforeActivation));
      co_await NextFrame();
    }
    progressSlider->SetValue(1);
  }

  Ref<Slider> progressSlider;
  int sceneToLoad = 0;
  LoadMode loadSceneMode = LoadMode::Single;
  AUTHORED(UILoadingScreen, progressSlider, sceneToLoad, loadSceneMode)
};

} // namespace

REGISTER_TYPE(LoadScene, Load);
REGISTER_TYPE(LoadSceneAsync);
REGISTER_TYPE(UILoadingScreen);

} // namespace Ferrowin
