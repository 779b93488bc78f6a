/*
 * Play starts a routine, unless one is running, that activates the clip, waits and raises the
 * event.
 */
#include "engine/animation/video_player.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_TYPE(VideoPlayer, Play);

void VideoPlayer::Play() {
  if (clip && !IsPlaying()) playing = StartRoutine(Run());
}

Routine VideoPlayer::Run() {
  clip->SetActive(true);
  co_await Seconds(length);
  ended();
}

} // namespace Engine
