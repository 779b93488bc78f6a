/*
 * Runs one stage: its characters, ammunition, camera rig and the events that tell how the fight
 * goes. A stage begins through Init, or through ExchangeStageInfo when it takes over from another.
 * Both make it the current game, listen for deaths and set Running after a short delay, before
 * which deaths and props go uncounted. The current game and the last level are kept in run state,
 * outside any one stage.
 */
#include "gameplay/levels/fw_game.h"

#include "backend/data/episode_config.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/timing/utility_routine_builder.h"
#include "core/util/vector_extensions.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/character.h"
#include "gameplay/elements/balloon.h"
#include "gameplay/elements/barrel.h"
#include "gameplay/levels/optional_level_element.h"
#include "gameplay/player/player.h"

namespace Ferrowin {
namespace {

using enum FerrowinEvents;

constexpr const char* kCameraRigTemplate = "camera_rig";
constexpr float kSettleSeconds = 0.5f;
constexpr Vec2 kRigOffset{0, 3};
constexpr int kSkyRows = 2000;

std::shared_ptr<Sprite> GradientSky(Color top, Color bottom) {
  top.a = bottom.a = 1;
  std::vector<Color> rows(kSkyRows);
  // Row 0 is exactly `bottom`, while the last row stops just short of `top`, at 1999 / 2000 =
  // 0.9995.
  for (int row = 0; row < kSkyRows; ++row) rows[row] = Lerp(bottom, top, float(row) / kSkyRows);
  const auto texture = std::make_shared<Texture>(Vec2i(1, kSkyRows));
  texture->SetPixels(rows);
  return Sprite::Create(texture);
}

} // namespace

REGISTER_TYPE(FWGame);

Ref<FWGame>& FWGame::current() {
  // The local type gives this value a run state slot of its own.
  struct Current {
    Ref<FWGame> game;
  };
  return RunState<Current>().game;
}

int& FWGame::lastLevel() {
  struct Last {
    int level = 0;
  };
  return RunState<Last>().level;
}

void FWGame::OnCreate() {
  for (OptionalLevelElement* part : GetComponentsInChildren<OptionalLevelElement>(Search::All))
    part->Object().SetActive(false);
}

void FWGame::Init(int levelNumber, int shots) {
  current() = this;
  ammo = shots;
  level = lastLevel() = levelNumber;
  mayhemLevel = 0;
  // Must come before the rig is made, since PlaceRig reads the hero and the enemies.
  SetUpCharacters();
  if (!cameraController) FindOrMakeRig();
  if (episode) BuildEpisodeVisuals();
  RunSoon(nullptr);
}

void FWGame::ExchangeStageInfo(const FWGame& previousStage, std::function<void()> callback) {
  current() = this;
  // The next stage starts with one round more than was left, so 2 become 3, and the sum cannot
  // pass kFullAmmo. From a full load, this stage's own `ammo` stands.
  if (previousStage.ammo < kFullAmmo) ammo = previousStage.ammo + 1;
  mayhemLevel = 0;
  missionAmmoUsed = previousStage.missionAmmoUsed;
  level = previousStage.level;
  cameraController = previousStage.cameraController;
  Bus().Send(OnAmmoUpdate{ammo, false});
  SetUpCharacters();
  PlaceRig();
  RunSoon(std::move(callback));
}

void FWGame::RunSoon(std::function<void()> callback) {
  UtilityRoutineBuilder::Duration(this, kSettleSeconds)
      .AddOnComplete([this, callback] {
        // Running is still false during the callback, so a death that it causes is not counted.
        if (callback) callback();
        Running = true;
      })
      .Run();
}

void FWGame::SetUpCharacters() {
  hero = Ref(GetComponentInChildren<Player>())->GetComponent<Character>();
  hero->Init();
  hero->OnDie.Add(this, &FWGame::OnHeroDeath);
  for (Character* character : GetComponentsInChildren<Character>()) {
    if (character->hero) continue;
    character->Init();
    character->OnDie.Add(this, &FWGame::OnEnemyDeath);
    enemies.emplace_back(character);
  }
}

// A rig found inside the stage stays where it was placed; only one made from the template is moved
// to the action.
void FWGame::FindOrMakeRig() {
  cameraController = GetComponentInChildren<CameraController>();
  if (cameraController) return;
  cameraController = Instantiate(Template(kCameraRigTemplate)).GetComponent<CameraController>();
  PlaceRig();
}

void FWGame::PlaceRig() {
  // Starts as an empty rectangle at the hero and grows around the focus points. If they span x 0
  // to 10 and y 0 to 4, the center is (5, 2) and the rig goes to (5, 5).
  Rect action = Rect::Around(hero->Object().Position2D(), {});
  for (const Vec3& point : FocusPoints()) action = VectorExtensions::Encapsulate(action, Vec2(point));
  const Vec3 position(action.Center() + kRigOffset, 0);
  cameraController->Object().SetPosition(position);
  cameraController->previousCameraPosition = position;
}

void FWGame::BuildEpisodeVisuals() {
  if (episode->BackgroundProps) cameraController->SetBackgroundObjects(episode->BackgroundProps);
  Graphics::SceneFog().color = episode->FogColor;
  if (episode->bgOverride) cameraController->SetBG(episode->bgOverride);
  if (!episode->useGradientSky) return;

  const std::vector<Color>& sky = episode->gradientSkyColor;
  if (sky.size() != 2)
    return Log::Error("Need to have exactly 2 gradientSkyColor if useGradientSky is enabled");
  // Set after `bgOverride`, so the gradient is the last background given when an episode has both.
  cameraController->SetBG(GradientSky(sky[0], sky[1]));
}

// Refills and returns one member buffer, so the next call changes what an earlier caller still
// refers to. The last two entries are the hero's point and the top of the arc above it, or the
// hero's point twice when there is no arc.
const std::vector<Vec3>& FWGame::FocusPoints() {
  focusPoints.clear();
  for (const Ref<Character>& enemy : enemies) {
    if (enemy) focusPoints.push_back(enemy->focuspoint);
  }
  const Vec3 heroPoint = hero->focuspoint;
  focusPoints.push_back(heroPoint);
  focusPoints.push_back(arcMax ? Vec3(heroPoint.x, arcMax->y, arcMax->z) : heroPoint);
  return focusPoints;
}

int FWGame::EnemiesAlive() const {
  return int(
      std::ranges::count_if(enemies, [](const Ref<Character>& enemy) { return enemy && enemy->Alive(); }));
}

void FWGame::UseAmmo() {
  if (ammo == 0) return;
  Bus().SendEnum(ON_SHOT_START);
  ++ammoTotalUsed;
  ++missionAmmoUsed;
  // The last shot sends the start, then the empty warning, then the update with 0.
  if (--ammo == 0) Bus().SendEnum(ON_RUN_OUT_OF_AMMO);
  Bus().Send(OnAmmoUpdate{ammo, false});
}

void FWGame::IncreaseAmmo() {
  ammo = kFullAmmo;
  Bus().Send(OnAmmoUpdate{ammo, true});
}

void FWGame::AddItemMoney(const Component& item) {
  if (Running && (dynamic_cast<const Barrel*>(&item) || dynamic_cast<const Balloon*>(&item))) ++props;
}

void FWGame::OnEnemyDeath() {
  if (!Running) return;
  Bus().SendEnum(ON_ENEMY_DIED);
  // The last enemy's death sends only the victory, even with no ammunition left. This relies on
  // the dying enemy no longer counting as alive when OnDie is raised.
  if (EnemiesAlive() == 0) {
    Bus().SendEnum(ON_ALL_ENEMIES_DIED);
  } else if (ammo == 0) {
    Bus().SendEnum(ON_RUN_OUT_OF_AMMO);
  }
}

void FWGame::OnHeroDeath() {
  if (Running) Bus().SendEnum(ON_HERO_DIED);
}

} // namespace Ferrowin
