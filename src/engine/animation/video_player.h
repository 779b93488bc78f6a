#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays an authored clip the way a video would be played. The clip is an inactive object that animates
/// itself once it is activated; without one, nothing ever plays.
class VideoPlayer : public Component {
 public:
  void Play();
  bool IsPlaying() const { return playing.IsRunning(); }

  /// The clip stays on its last picture.
  Event<> ended;

 private:
  Routine Run();

  Ref<SceneObject> clip;
  float length = 1; ///< Seconds.
  AUTHORED(VideoPlayer, clip, length)

  RoutineHandle playing;
};

} // namespace Engine
