#pragma once

#include <boost/describe/enum.hpp>

namespace Ferrowin {

/// The payload-less signals between gameplay and the interface. Whoever needs data reads it from the sender.
enum class FerrowinEvents {
  ON_LEVEL_INIT = 0,
  ON_SHOT_START = 1,       ///< Sent before the stage's shot count drops.
  ON_OUT_OF_AMMO_LOSE = 2, ///< The out-of-ammo wait has ended and the stage is lost.
  ON_ENEMY_DIED = 3,
  ON_HERO_DIED = 4,
  ON_ALL_ENEMIES_DIED = 5, ///< Follows the last ON_ENEMY_DIED.
  ON_RUN_OUT_OF_AMMO = 6,  ///< No shot is left; shells may still be flying.
  ON_NEXT_LEVEL_REQUEST = 7,
  ON_LEVEL_RELOAD_REQUEST = 8,
  ON_START_REQUESTED = 9, ///< Enables aiming.
  ON_MAIN_SCREEN = 10,
  ON_LOSE = 11, ///< The level is lost by the hero's death.
  ON_AMMO_RELOADED = 12,
  ON_AMMO_REWARDED = 13, ///< Extra shots were bought on the lose screen.
  ON_SKIN_UNLOCKED = 16,
  ON_TAB_CHANGED = 17,
  ON_LEVEL_RATE = 18, ///< A mission was won and its result is to be reported.
  ON_LEVEL_SELECT_SHOWN = 19,
  ON_TERRAINS_CONVERTED = 20,
  LOOT_BOX_MENU_SHOWN = 21,
  REFRESH_LOOT_BOX_TIME = 22,
  ON_SHOT_CANCELLED = 23,
  REQUEST_LOOT_BOX_SLOT_STATUS = 24,
  ON_STAGE_CLEARED = 25, ///< A stage other than the mission's last was won.
  ON_NEW_STAGE_STARTED = 26,
  ON_NEXT_STAGE_REQUEST = 27,
};
BOOST_DESCRIBE_ENUM(FerrowinEvents, ON_LEVEL_INIT, ON_SHOT_START, ON_OUT_OF_AMMO_LOSE, ON_ENEMY_DIED,
                    ON_HERO_DIED, ON_ALL_ENEMIES_DIED, ON_RUN_OUT_OF_AMMO, ON_NEXT_LEVEL_REQUEST,
                    ON_LEVEL_RELOAD_REQUEST, ON_START_REQUESTED, ON_MAIN_SCREEN, ON_LOSE, ON_AMMO_RELOADED,
                    ON_AMMO_REWARDED, ON_SKIN_UNLOCKED, ON_TAB_CHANGED, ON_LEVEL_RATE, ON_LEVEL_SELECT_SHOWN,
                    ON_TERRAINS_CONVERTED, LOOT_BOX_MENU_SHOWN, REFRESH_LOOT_BOX_TIME, ON_SHOT_CANCELLED,
                    REQUEST_LOOT_BOX_SLOT_STATUS, ON_STAGE_CLEARED, ON_NEW_STAGE_STARTED,
                    ON_NEXT_STAGE_REQUEST)

/// What a settings button asks for.
enum class GenericSettingsEvents { VibrationToggleRequest, SoundToggleRequest, GdprWithdrawConsentRequest };
BOOST_DESCRIBE_ENUM(GenericSettingsEvents, VibrationToggleRequest, SoundToggleRequest,
                    GdprWithdrawConsentRequest)

} // namespace Ferrowin
