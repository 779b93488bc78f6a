#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// The author's proof that a stage can be cleared with one bazooka shot. The game ignores it;
/// `ferrowin-drive` plays it.
class StageSolution : public Component {
 public:
  /// Game time since the stage was placed, which is what its moving parts go by.
  double StageAge() const { return Time::Now() - placedAt; }

  float angle = 45; ///< Degrees, anticlockwise from +x.
  float wait = 0;   ///< The stage's age when the finger goes down.
  AUTHORED(StageSolution, angle, wait)

 private:
  void OnCreate() override { placedAt = Time::Now(); }

  double placedAt = 0;
};

} // namespace Ferrowin
