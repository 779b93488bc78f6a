#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace Engine::Audio {

/// The audio device: plays sound files on SDL_mixer.
class Mixer {
 public:
  /// Null when there is no device.
  static std::unique_ptr<Mixer> Open();
  ~Mixer();

  /// When all of the group's voices are busy, the oldest gives way.
  void Play(Group group, const std::string& path, float volume, float pitch);
  void PlayMusic(const std::string& path, float volume);
  void Stop(Group group);
  void SetMuted(Group group, bool muted);
  void SetPaused(bool paused);

 private:
  static constexpr int kVoicesPerGroup = 12;
  struct Samples;
  struct Stream;

  Mixer();
  Samples* Prepare(const std::string& path, float pitch);
  void ApplyVolumes();

  std::map<std::pair<std::string, int>, std::unique_ptr<Samples>> prepared; // by path and pitch in semitones
  std::unique_ptr<Stream> music;
  std::array<float, 2 * kVoicesPerGroup> voiceVolumes{};
  float musicVolume = 1;
  std::array<bool, 2> mutedGroups{};
};

} // namespace Engine::Audio
