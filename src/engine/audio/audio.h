#pragma once

#include <optional>
#include <string_view>

#include "engine/base/event.h"

/// Named sounds from sound banks, the assets "sounds/<bank>". Without an audio device the game is silent.
namespace Engine::Audio {

/// Each is stopped and muted apart from the other. Music belongs to the interface.
enum class Group { Interface, Effects };

struct PlayOptions {
  Group group = Group::Effects;
  float volume = 1;
  /// A factor on the playing speed. Without one, the bank varies it a little.
  std::optional<float> pitch;
  /// Seconds of real time.
  float delay = 0;
};

/// A name that the bank lacks is logged as a warning.
void Play(std::string_view bank, std::string_view sound, const PlayOptions& options = {});
void Stop(Group group);
void SetMuted(Group group, bool muted);
bool IsMuted(Group group);

/// Raised with the name of each sound as it begins, whether or not there is a device to hear it on.
Event<std::string_view>& Started();

// For the application.
void Open();
void SetPaused(bool paused);
void Close();

} // namespace Engine::Audio
