#pragma once

#include "engine/scene/component.h"
#include "engine/slicing/slicer.h"

namespace Ferrowin {

class CameraController;
class Character;
class EpisodeConfig;

/// The state of a stage, on its root. It turns deaths and spent shots into the signals of the match flow.
class FWGame : public Component {
 public:
  static constexpr int kFullAmmo = 3;

  /// The newest stage of the run.
  static Ref<FWGame>& current();
  /// The level of the last stage played, which outlasts its scene; 0 before the run's first.
  static int& lastLevel();
  static inline const SliceLayer defaultSliceLayer;

  /// Starts a mission's first stage.
  void Init(int levelNumber, int shots);
  /// Starts a later stage with what the one before it left, and calls back as it begins to run.
  void ExchangeStageInfo(const FWGame& previousStage, std::function<void()> callback);

  void UseAmmo();
  void IncreaseAmmo();
  /// Counts a destroyed barrel or balloon.
  void AddItemMoney(const Component& item);
  void PauseGame() { paused = true; }
  void ResumeGame() { paused = false; }

  /// What the camera frames: the enemies, the hero, and the top of the aim. Valid until the next call.
  const std::vector<Vec3>& FocusPoints();
  void SetEpisode(std::shared_ptr<EpisodeConfig> value) { episode = std::move(value); }
  int AmmoUsed() const { return ammoTotalUsed; }
  int EnemyCount() const { return int(enemies.size()); }
  int EnemiesAlive() const;
  int money() const { return baseMoney + killMoney + propMoney; }

  Ref<Character> hero;
  std::vector<Ref<Character>> enemies;
  int ammoTotalUsed = 0; ///< On this stage.
  /// Since the mission's first stage, carried from stage to stage: what the mission's report counts.
  int missionAmmoUsed = 0;
  int ammo = kFullAmmo;
  int level = 0;              ///< See `LevelManager::LevelNumber`.
  std::optional<Vec3> arcMax; ///< Above the apex of the trajectory being shown.
  bool Running = false;       ///< Shots are accepted, and deaths and props counted.
  int baseMoney = 0;
  int killMoney = 0;
  int propMoney = 0;
  int props = 0;
  int mayhemLevel = 0; ///< Callouts shown.
  Ref<CameraController> cameraController;
  std::vector<Ref<SceneObject>> activeAmmo; ///< The live shells, which enter and leave by themselves.
  std::shared_ptr<EpisodeConfig> episode;   ///< On a mission's first stage.
  bool paused = false;

 private:
  void OnCreate() override;

  void SetUpCharacters();
  void FindOrMakeRig();
  void PlaceRig();
  void BuildEpisodeVisuals();
  void RunSoon(std::function<void()> callback);
  void OnEnemyDeath();
  void OnHeroDeath();

  AUTHORED(FWGame, cameraController)

  std::vector<Vec3> focusPoints;
};

} // namespace Ferrowin
