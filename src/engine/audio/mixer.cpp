/*
 * Opens the device through SDL_mixer and plays sounds on a fixed set of voices, with one streamed
 * piece of music beside them. The voices are split into a block per Group, whose number is also
 * the SDL_mixer group tag. Sounds are decoded and resampled once per path and semitone and then
 * kept, so the memory stays in place while a voice reads it. Volumes and mute flags are held here,
 * and ApplyVolumes pushes them to the device.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <span>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace Engine::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kMusicFadeMilliseconds = 400;

using Frame = std::array<int16_t, 2>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

// Steps through the source `speed` frames at a time and blends the two neighbours of each
// position. Five frames at speed 2 are read at 0 and 2, which gives two frames. Fewer than two
// source frames give none. The speed must be above 0, or the loop would not end.
std::vector<Frame> Resample(std::span<const Frame> source, double speed) {
  std::vector<Frame> frames;
  for (double at = 0; at + 1 < double(source.size()); at += speed) {
    const auto index = size_t(at);
    const auto blend = [&](int side) {
      return int16_t(std::lerp(source[index][side], source[index + 1][side], at - double(index)));
    };
    frames.push_back({blend(0), blend(1)});
  }
  return frames;
}

/// The sound library would write its complaints, such as that there is no sound card, to standard error.
void LogAlsaComplaint(const char* file, int line, const char* /*function*/, int /*error*/, const char* format,
                      ...) {
  std::array<char, 512> text;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Log::Debug("ALSA {}:{}: {}", file, line, text.data());
}

} // namespace

struct Mixer::Samples {
  std::vector<Frame> frames;
  Mix_Chunk chunk{};
};

struct Mixer::Stream {
  ~Stream() { Mix_FreeMusic(handle); }
  Mix_Music* handle = nullptr;
};

std::unique_ptr<Mixer> Mixer::Open() {
  snd_lib_error_set_handler(LogAlsaComplaint);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // The last 0 allows no change of format, so decoded files come as 16-bit stereo, which Prepare
    // relies on when it casts them to Frame.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0)
      return std::unique_ptr<Mixer>(new Mixer);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("There is no audio device, so the game is silent");
  return nullptr;
}

Mixer::Mixer() {
  Mix_AllocateChannels(int(voiceVolumes.size()));
  // Voices 0 to 11 get tag 0 and 12 to 23 get tag 1.
  for (int voice = 0; voice < std::ssize(voiceVolumes); ++voice)
    Mix_GroupChannel(voice, voice / kVoicesPerGroup);
}

// Voices are halted first because `prepared`, which is freed after this body, owns the memory they
// read. The music is freed while the device is still open.
Mixer::~Mixer() {
  Mix_HaltChannel(-1);
  music.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Samples* Mixer::Prepare(const std::string& path, float pitch) {
  // Rounding to semitones limits the copies kept of a file: the clamp allows -24 to 24. A pitch of
  // 1.5 gives 7.02, so 7, and plays at about 1.498.
  const int semitones = int(std::lround(12 * std::log2(std::clamp(pitch, 0.25f, 4.f))));
  const auto [entry, isNew] = prepared.try_emplace({path, semitones});
  if (!isNew) return entry->second.get();

  const Chunk decoded(Mix_LoadWAV(path.c_str()));
  if (!decoded) {
    Log::Error("The sound {} can't be read: {}", path, Mix_GetError());
    // The null entry stays in the map, so later requests for this path and semitone neither read
    // the file nor log again.
    return nullptr;
  }
  Samples& samples = *(entry->second = std::make_unique<Samples>());
  samples.frames = Resample({reinterpret_cast<const Frame*>(decoded->abuf), decoded->alen / sizeof(Frame)},
                            std::exp2(semitones / 12.0));
  // The leading 0 tells SDL_mixer that it doesn't own the buffer. The chunk points into `frames`,
  // which must not be resized from here on.
  samples.chunk = {0, reinterpret_cast<Uint8*>(samples.frames.data()),
                   Uint32(samples.frames.size() * sizeof(Frame)), MIX_MAX_VOLUME};
  return &samples;
}

void Mixer::Play(Group group, const std::string& path, float volume, float pitch) {
  Samples* samples = Prepare(path, pitch);
  int voice = Mix_GroupAvailable(int(group));
  if (voice < 0) voice = Mix_GroupOldest(int(group));
  if (!samples || voice < 0) return;
  // Set before the voice starts, or the sound would begin at the level of the one before it.
  voiceVolumes[voice] = volume;
  ApplyVolumes();
  Mix_PlayChannel(voice, &samples->chunk, 0);
}

void Mixer::PlayMusic(const std::string& path, float volume) {
  // Replacing the stream frees the earlier music, which also stops it, so a file that can't be
  // read leaves silence.
  music = std::make_unique<Stream>();
  music->handle = Mix_LoadMUS(path.c_str());
  if (!music->handle) return Log::Error("The music {} can't be read: {}", path, Mix_GetError());
  musicVolume = volume;
  ApplyVolumes();
  Mix_FadeInMusic(music->handle, -1, kMusicFadeMilliseconds);
}

void Mixer::Stop(Group group) {
  Mix_HaltGroup(int(group));
  if (group == Group::Interface) music.reset();
}

void Mixer::SetMuted(Group group, bool muted) {
  mutedGroups[size_t(group)] = muted;
  ApplyVolumes();
}

void Mixer::SetPaused(bool paused) {
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::ApplyVolumes() {
  const auto level = [this](int group, float volume) {
    // A volume of 0.5 becomes 64 of 128. Muted voices play on at 0, so unmuting picks them up
    // midway.
    return mutedGroups[group] ? 0 : int(Clamp01(volume) * MIX_MAX_VOLUME);
  };
  for (int voice = 0; voice < std::ssize(voiceVolumes); ++voice)
    Mix_Volume(voice, level(voice / kVoicesPerGroup, voiceVolumes[voice]));
  Mix_VolumeMusic(level(int(Group::Interface), musicVolume));
}

} // namespace Engine::Audio
