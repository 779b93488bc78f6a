#pragma once

#include <optional>
#include <string_view>

#include "core/events/framework_events.h"

namespace Ferrowin {

class IEventManager;
class ISaveSystem;

class ISoundManager {
 public:
  virtual ~ISoundManager() = default;

  /// There is no sound without a name: this throws `std::logic_error`.
  virtual void Play() = 0;
  virtual bool Enabled() const = 0;
  /// Plays one of a group of gameplay sounds, such as "boom", while sounds are on.
  virtual void PlaySound(std::string_view sType, float volumePercentage = 1, std::optional<float> pitch = {},
                         float delaySoundTime = 0) = 0;
};

/// Keeps the player's sound setting, and plays the interface sounds and the music that the bus asks for.
class SoundManager final : public ISoundManager, public Entity {
 public:
  SoundManager(IEventManager& eventManager, ISaveSystem& saveSystem, bool defaultIsOn);

  /// Setting this doesn't save it; the toggle signal does.
  bool SoundsEnabled;

  void Play() override;
  bool Enabled() const override { return SoundsEnabled; }
  void PlaySound(std::string_view sType, float volumePercentage = 1, std::optional<float> pitch = {},
                 float delaySoundTime = 0) override;

 private:
  void PlayInterfaceSound(OnUiSound request);
};

/// Through the registered sound service, if there is one.
void PlaySound(std::string_view sType, float volumePercentage = 1, std::optional<float> pitch = {},
               float delaySoundTime = 0);
/// Sends `OnUiSound`.
void PlayUiSound(UiSoundType type);

} // namespace Ferrowin
