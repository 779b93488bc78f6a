/*
 * Plays sounds by bank and name: a request finds its sound in a bank asset, picks a clip, volume
 * and pitch, and passes them to the mixer if one is open. A delayed request waits in a task and
 * then comes back through Play. Mute flags and stop counts belong to the run and are kept even
 * without a device.
 */
#include "engine/audio/audio.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/scene/registry.h"

namespace Engine::Audio {
namespace {

/// The name of a rendered file of `content/audio`.
struct Clip {
  void Read(const Value& value, SceneObject*) {
    path = Resources::PathOf("sounds/" + Authored::ReadAs<std::string>(value) + ".ogg");
    if (!std::filesystem::exists(path)) Authored::ThrowUnknown(value, "sound");
  }

  std::string path;
};

// `lastHeard` is not authored but changes in play. It sits in the shared bank, so requests from
// different callers count towards the same interval. It starts at -1 so that a sound asked for at
// time 0 passes.
struct Sound {
  std::vector<Clip> clips; // one is picked at random
  float volume = 1;
  float pitchSpread = 0;
  float minInterval = 0.04f; // repeats closer than this would only add up to a louder one
  bool music = false;        // streamed and looped
  AUTHORED(Sound, clips, volume, pitchSpread, minInterval, music)

  double lastHeard = -1;
};

struct SoundBank : Asset {
  std::map<std::string, Sound, std::less<>> sounds;
  AUTHORED(SoundBank, sounds)
};
REGISTER_TYPE(SoundBank);

std::unique_ptr<Mixer> mixer;
struct Mixing {
  std::array<bool, 2> mutedGroups;
  std::array<int, 2> stops; // lets a delayed sound see that its group was stopped meanwhile
  Event<std::string_view> started;
};

// The run's; the mixer is opened and closed by the application.
Mixing& Current() { return RunState<Mixing>(); }

void Begin(Sound& sound, const PlayOptions& options) {
  // With an interval of 0.04, a sound heard at 2.00 is dropped at 2.03 and plays again at 2.05.
  if (!mixer || sound.clips.empty() || Time::RealNow() < sound.lastHeard + sound.minInterval) return;
  sound.lastHeard = Time::RealNow();
  Random& random = Random::Cosmetic();
  const Clip& clip = sound.clips[random.Range(0, int(sound.clips.size()))];
  const float volume = sound.volume * options.volume;
  // Music ignores the pitch and the group of the request.
  if (sound.music) return mixer->PlayMusic(clip.path, volume);
  mixer->Play(options.group, clip.path, volume,
              options.pitch.value_or(1 + random.Range(-sound.pitchSpread, sound.pitchSpread)));
}

// Takes its texts by value, since the coroutine outlives the call whose string views it was made
// from.
Routine PlayLater(std::string bank, std::string sound, PlayOptions options) {
  const int stopsBefore = Current().stops[size_t(options.group)];
  // Sets the delay to 0 as it reads it, so the Play below starts the sound instead of waiting once
  // more.
  co_await RealSeconds(std::exchange(options.delay, 0));
  if (Current().stops[size_t(options.group)] == stopsBefore) Play(bank, sound, options);
}

} // namespace

void Play(std::string_view bankName, std::string_view name, const PlayOptions& options) {
  if (options.delay > 0) {
    StartTask({}, PlayLater(std::string(bankName), std::string(name), options));
    return;
  }
  const auto bank = Resources::Load<SoundBank>(fmt::format("sounds/{}", bankName));
  if (!bank || !bank->sounds.contains(name))
    return Log::Warn("There is no sound '{}' in '{}'", name, bankName);
  Begin(bank->sounds.find(name)->second, options);
  // Raised even when Begin dropped the sound as too close a repeat.
  Started()(name);
}

void Stop(Group group) {
  ++Current().stops[size_t(group)];
  if (mixer) mixer->Stop(group);
}

void SetMuted(Group group, bool muted) {
  Current().mutedGroups[size_t(group)] = muted;
  if (mixer) mixer->SetMuted(group, muted);
}

bool IsMuted(Group group) { return Current().mutedGroups[size_t(group)]; }

Event<std::string_view>& Started() { return Current().started; }

void Open() { mixer = Mixer::Open(); }

void SetPaused(bool paused) {
  if (mixer) mixer->SetPaused(paused);
}

void Close() { mixer.reset(); }

} // namespace Engine::Audio
