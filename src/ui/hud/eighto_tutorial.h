#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// Runs a marker along a lying figure of eight, without end and in real time.
class EightoTutorial : public Component {
 private:
  void OnStart() override;

  Ref<SceneObject> peg;
  float scale = 1;    ///< The radius of a loop.
  float duration = 4; ///< Seconds for the whole figure.
  AUTHORED(EightoTutorial, peg, scale, duration)
};

} // namespace Ferrowin
