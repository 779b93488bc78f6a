#pragma once

#include "backend/data/weapons_config.h"
#include "engine/base/color.h"
#include "engine/scene/template.h"

namespace Engine {
class Shader;
struct Sprite;
} // namespace Engine

/// The designers' numbers. Each is shipped under its type's name in content/config.
namespace Ferrowin {

/// The waits of the match flow, in seconds of game time.
class TimeConfig : public Asset {
 public:
  float postDeathWaitTime = 3;
  float postOutOfAmmoWaitTime = 3.5f;
  float postZoomTime = 1.5f;
  float postWinWaitTime = 3;
  float aimTapDelay = 1; ///< How long a press is held before aiming begins.
  AUTHORED(TimeConfig, postDeathWaitTime, postOutOfAmmoWaitTime, postZoomTime, postWinWaitTime, aimTapDelay)
};

class FWGameConfig : public Asset {
 public:
  /// Off in the game, whatever is stored.
  bool VideoEditing() const { return false; }
  void SetVideoEditing(bool value) { videoEditing = value; }
  /// Nothing reads it.
  const std::shared_ptr<Sprite>& SkySprite() const { return skySprite; }
  void SetSkySprite(std::shared_ptr<Sprite> sprite) { skySprite = std::move(sprite); }

  bool videoEditing = false;
  float dollyOffsetShooter = 0;
  float videoEditingFieldOfView = 51.3f;
  int ratingLevel = 0;
  std::shared_ptr<Sprite> skySprite;
  int maxDots = 0;                       ///< Of the aim line, before accuracy upgrades.
  Color crossHairColor = Color::Clear(); ///< Of the aim line's end mark.
  Template crossHairTemplate;
  std::shared_ptr<WeaponsConfig> weaponsConfig;
  AUTHORED(FWGameConfig, videoEditing, dollyOffsetShooter, videoEditingFieldOfView, ratingLevel, skySprite,
           maxDots, crossHairColor, crossHairTemplate, weaponsConfig)
};

/// The boss, and how enemies aim.
class EnemyConfig : public Asset {
 public:
  Template missileTemplate;
  float missileSpeed = 0;
  float shootSpeed = 0; ///< The launch speed for which an arc is solved.
  float aimSpeed = 0;
  float aimStartDistance = 0;
  float maxSqrDeltaDistanceOnAim = 0; ///< Nearer than this, the aim is on target.
  float bossWaitAfterAim = 0;
  float bossWaitAfterMissileDestroyed = 0;
  AUTHORED(EnemyConfig, missileTemplate, missileSpeed, shootSpeed, aimSpeed, aimStartDistance,
           maxSqrDeltaDistanceOnAim, bossWaitAfterAim, bossWaitAfterMissileDestroyed)
};

/// The kill callouts. The ids are localisation keys.
class CalloutsConfig : public Asset {
 public:
  float showTextForSeconds = 0;
  std::string annihilationShotTextId;
  std::string doubleKillTextId;
  AUTHORED(CalloutsConfig, showTextForSeconds, annihilationShotTextId, doubleKillTextId)
};

/// Not what a mission pays: the title decides that.
class MoneyConfiguration : public Asset {
 public:
  int baseMoney = 0;
  int killMoney = 0;
  int barrelMoney = 0;
  int balloonMoney = 0;
  AUTHORED(MoneyConfiguration, baseMoney, killMoney, barrelMoney, balloonMoney)
};

/// How the hero is shaded in a stage and in the menus.
class PlayerConfig : public Asset {
 public:
  enum class PlayerType { InGame, UI };
  BOOST_DESCRIBE_NESTED_ENUM(PlayerType, InGame, UI)

  std::shared_ptr<Shader> GetShader(PlayerType playerType) const;

  std::shared_ptr<Shader> playerUiShader;
  std::shared_ptr<Shader> playerInGameShader;
  AUTHORED(PlayerConfig, playerUiShader, playerInGameShader)
};

} // namespace Ferrowin
