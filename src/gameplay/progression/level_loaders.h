#pragma once

#include "core/save/save_system.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "gameplay/progression/generic_configs.h"

namespace Ferrowin {

/// Loads levels by index, and remembers the last.
template <class T>
class ILevelLoader {
 public:
  /// Gets the name of what was loaded.
  using LoadedCallback = std::function<void(const std::string&)>;
  /// A component is handed out by pointer, null when there is no level to load.
  using Result = std::conditional_t<std::is_class_v<T>, T*, T>;

  virtual ~ILevelLoader() = default;
  virtual int LastLoadedLevel() const = 0;
  virtual Result LoadLevel(int levelIndex, LoadedCallback sceneLoadedCallback = nullptr) = 0;

 protected:
  static constexpr const char* lastLoadedLevelKey = "LastLoadedLevel";
};

/// Keeps one copy of a level's template in the open scene.
template <class T>
class LevelLoaderTemplate final : public ILevelLoader<T> {
 public:
  LevelLoaderTemplate(std::shared_ptr<ILevelsConfig<T>> config, ISaveSystem& saveSystem)
      : config(std::move(config)), saveSystem(saveSystem) {}

  int LastLoadedLevel() const override { return saveSystem.GetValue<int>(this->lastLoadedLevelKey); }
  void SetLastLoadedLevel(int level) { saveSystem.SetValue(this->lastLoadedLevelKey, level); }

  T* LoadLevel(int levelIndex,
               typename ILevelLoader<T>::LoadedCallback sceneLoadedCallback = nullptr) override {
    if (config->Empty()) {
      Log::Warn("[LevelLoaderTemplate] There is no level to load");
      return nullptr;
    }
    DestroyLastLevel();
    SceneObject& copy = Instantiate((*config)[levelIndex].Object());
    instantiatedLevel = copy.GetComponent<T>();
    SetLastLoadedLevel(levelIndex);
    if (sceneLoadedCallback) sceneLoadedCallback(copy.name);
    return instantiatedLevel.Get();
  }

  void DestroyLastLevel() {
    if (const Ref<T> level = std::exchange(instantiatedLevel, nullptr)) Destroy(level->Object());
  }

 private:
  std::shared_ptr<ILevelsConfig<T>> config;
  ISaveSystem& saveSystem;
  Ref<T> instantiatedLevel;
};

/// Levels that are whole scenes. Every finished scene load counts, whoever began it.
class LevelLoaderScene final : public ILevelLoader<bool>, public Entity {
 public:
  explicit LevelLoaderScene(ISaveSystem& saveSystem);

  int LastLoadedLevel() const override { return saveSystem.GetValue<int>(lastLoadedLevelKey); }
  void SetLastLoadedLevel(int level) { saveSystem.SetValue(lastLoadedLevelKey, level); }
  bool LoadLevel(int levelIndex, LoadedCallback sceneLoadedCallback = nullptr) override;

 private:
  void OnSceneLoaded(int sceneIndex);

  ISaveSystem& saveSystem;
  Event<const std::string&> sceneLoadedCallbacks;
};

} // namespace Ferrowin
