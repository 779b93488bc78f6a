/*
 * Turns sound requests into audio playback, gated by one saved on/off setting. Interface sounds
 * and music arrive over the bus as `OnUiSound`, are looked up as a bank and a name, and play in
 * the Interface group. Gameplay sounds come by direct call and go straight to the Gameplay bank in
 * the Effects group. The constructor loads the setting before it connects the handlers that read
 * it.
 */
#include "core/device/sound_manager.h"

#include "core/events/event_manager.h"
#include "core/save/save_system.h"
#include "core/services/service_locator.h"
#include "engine/audio/audio.h"

namespace Ferrowin {
namespace {

constexpr char kSaveKey[] = "soundsEnabled";
constexpr char kGameplayBank[] = "Gameplay";

// Both views point at string literals, which last as long as the program, so `SoundOf` can return
// them without copying.
struct InterfaceSound {
  std::string_view database;
  std::string_view name;
};

InterfaceSound SoundOf(UiSoundType type) {
  switch (type) {
    using enum OnUiSound::UiSoundType;
    case ButtonPressedPositive:
      return {"General", "Button Press Positive"};
    case ButtonPressedNegative:
      return {"General", "Button Press Negative"};
    case PaymentConfirmed:
      return {"General", "Payment"};
    case MenuMusic:
      return {"Music", "Frontend Music"};
    case InGameMusic:
      return {"Music", "In-Game Music"};
    case ToggleOn:
      return {"General", "Toggle On"};
    case ToggleOff:
      return {"General", "Toggle Off"};
    case ScreenSwap:
      return {"Screen", "Screen Transition Swap"};
    case ScreenSwish:
      return {"Screen", "Screen Transition Swish"};
    case PopupAppear:
      return {"Screen", "Popup Appear"};
    case MissonComplete:
      return {"General", "Mission Complete Impact"};
    case CampaignUnlocked:
      return {"General", "Campaign Unlocked"};
    case WeaponSelected:
      return {"General", "Weapon Selected"};
  }
  return {"General", ""};
}

} // namespace

SoundManager::SoundManager(IEventManager& eventManager, ISaveSystem& saveSystem, bool defaultIsOn)
    : SoundsEnabled(saveSystem.GetValue<bool>(kSaveKey, defaultIsOn)) {
  // The handler holds a reference to the save system, which must therefore outlive this object.
  eventManager.Connect(GenericSettingsEvents::SoundToggleRequest, this, [this, &saveSystem] {
    SoundsEnabled = !SoundsEnabled;
    saveSystem.SetValue(kSaveKey, SoundsEnabled);
    Audio::SetMuted(Audio::Group::Interface, !SoundsEnabled);
  });
  // Applies the loaded setting, as the handler above runs only on a later toggle.
  Audio::SetMuted(Audio::Group::Interface, !SoundsEnabled);

  eventManager.Connect(this, HANDLER(SoundManager::PlayInterfaceSound));
  eventManager.Connect<OnGameLoaded>(this, [this, &eventManager] {
    if (SoundsEnabled) eventManager.Send(OnUiSound{UiSoundType::MenuMusic});
  });
  eventManager.Connect(FerrowinEvents::ON_AMMO_RELOADED, this,
                       [&eventManager] { eventManager.Send(OnUiSound{UiSoundType::WeaponSelected}); });
}

void SoundManager::Play() { throw std::logic_error("The method or operation is not implemented."); }

void SoundManager::PlaySound(std::string_view sType, float volumePercentage, std::optional<float> pitch,
                             float delaySoundTime) {
  // Tested for each sound because the setting mutes only the Interface group, not Effects.
  if (SoundsEnabled)
    Audio::Play(kGameplayBank, sType, {Audio::Group::Effects, volumePercentage, pitch, delaySoundTime});
}

void SoundManager::PlayInterfaceSound(OnUiSound request) {
  if (!SoundsEnabled) return;
  const auto [database, name] = SoundOf(request.SoundType);
  // Music shares its group with the interface sounds, so a new track replaces the old one and also
  // stops interface sounds still playing. The test depends on the bank name that `SoundOf` gives
  // for music.
  if (database == "Music") Audio::Stop(Audio::Group::Interface);
  Audio::Play(database, name, {Audio::Group::Interface});
}

void PlaySound(std::string_view sType, float volumePercentage, std::optional<float> pitch,
               float delaySoundTime) {
  if (auto* sounds = TryGetService<ISoundManager>())
    sounds->PlaySound(sType, volumePercentage, pitch, delaySoundTime);
}

void PlayUiSound(UiSoundType type) { Bus().Send(OnUiSound{type}); }

} // namespace Ferrowin
