#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {
class PolygonCollider2D;
class SceneObject;
} // namespace Engine

/// The records that gameplay, the backend's rules, the interface, analytics and sound exchange. A record that
/// carries a value of a later layer lives beside that value's type.
namespace Ferrowin {

class FWGame;
class UIMainMenuButton;
class UIScreen;

// Missions and stages

/// Play a mission. Both indices count from 0.
struct OnLevelPlayRequest {
  int EpisodeIndex = 0;
  int EpisodeLevelIndex = 0;
};

/// A mission's first stage is set up.
struct OnLevelLoaded {
  Ref<FWGame> game;
  bool isChallenge = false;
};

struct OnNextLevelRequest {
  bool RewardedAd = false;
};

struct OnLoadMainMenuRequest {
  Ref<SceneObject> Source;
};

/// The menu scene has finished loading.
struct OnGameLoaded {};

struct OnStageStart {
  int Episode = 0, Mission = 0, Stage = 0;
};
struct OnStageWin {
  int Episode = 0, Mission = 0, Stage = 0;
};
struct OnStageLose {
  int Episode = 0, Mission = 0, Stage = 0;
};
/// A lost stage goes on with shots bought on the lose screen.
struct OnStageReloaded {
  int Episode = 0, Mission = 0, Stage = 0;
};

struct OnLevelRating {
  int Stars = 0;
};
struct OnEnemiesFound {
  int NumberOfEnemies = 0;
};
struct OnPlayerDead {};

// Shooting

struct OnAmmoUpdate {
  int Ammo = 0;
  bool Reloaded = false; ///< The shots were refilled.
};

struct OnLevelShotFired {
  enum class AimingMethod {
    Front, ///< The drag began on the side that the hero faces, and the shot goes toward the finger.
    Back,  ///< The drag began behind the hero, and the shot goes against it.
  };
  AimingMethod AimingMethodUsed = AimingMethod::Front;
};

struct OnTerrainSplit {
  std::vector<Ref<PolygonCollider2D>> TerrainColliders; ///< Of the new pieces.
};

// Weapons, skins and money

struct OnWeaponSelected {
  std::string WeaponID;
  bool SetDirection = false;
};
struct OnWeaponBought {
  std::string WeaponID;
};
struct OnWeaponAttributeUpgraded {
  bool Result = false;
  std::string AttributeKey;
};
struct OnPlayerAttributeUpgraded {
  bool Result = false;
  std::string AttributeKey;
};

/// The amounts are equal when the balance is only announced again.
struct OnMoneyUpdate {
  int64_t PreviousAmount = 0;
  int64_t NewAmount = 0;
};

struct OnCharacterClicked {
  std::string Source;
};

// Screens

/// Sent before the screen's object becomes active.
struct OnShowScreen {
  Ref<Ferrowin::UIScreen> UIScreen;
};
struct OnBackgroundFade {
  bool Show = false;
};
struct OnShowInGameWeaponMenu {
  bool Show = false;
};
struct OnShowLevelWinScreen {
  bool ShowShop = false;
};
struct OnMainMenuButtonSelected {
  Ref<UIMainMenuButton> SelectedButton; ///< Absent when the level select is shown.
};
struct OnMainMenuButtonClicked {};
struct OnHomeScreenIntialized {};
struct OnShopScreenRequested {};
struct OnCustomPopupShow {};
struct OnCustomPopupClosed {};
struct OnShowRating {};
struct OnRatingClosed {};

/// Play an interface sound, or switch the music.
struct OnUiSound {
  enum class UiSoundType {
    ButtonPressedPositive,
    ButtonPressedNegative,
    PaymentConfirmed,
    MenuMusic,
    InGameMusic,
    ToggleOn,
    ToggleOff,
    ScreenSwap,
    ScreenSwish,
    PopupAppear,
    MissonComplete,
    CampaignUnlocked,
    WeaponSelected,
  };
  UiSoundType SoundType = UiSoundType::ButtonPressedPositive;
};
using UiSoundType = OnUiSound::UiSoundType;

// Challenges

struct OnChallengeLevelPlayRequest {
  int Level = 0;
};
struct OnChallengeLevelPlay {
  int Level = 0;
};
struct OnChallengeSkipLevelWatchAdRequest {
  int Level = 0;
};
struct OnChallengeLevelCompleted {
  int Level = 0;
  bool Skipped = false;
};
struct OnShowChallengesLevelEnd {
  enum class ChallengeState { Win, Fail };
  ChallengeState State = ChallengeState::Win;
};
struct OnChallengeDataUpdated {};
struct OnChallengePrizeClaim {};
struct OnChallengeScreenClose {};

} // namespace Ferrowin
