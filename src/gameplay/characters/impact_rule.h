#pragma once

#include "core/timing/utility_routine_builder.h"
#include "engine/physics/contact_listener.h"

namespace Ferrowin {

/// Decides which knocks a character or a barrel does not survive: those from a heavy body on another layer.
/// None counts until shortly after the first touch, so that whatever is placed above the ground may land.
class ImpactRule {
 public:
  /// Also sounds the thud.
  bool IsFatal(Component& host, const Collision2D& collision);
  void EndGrace() { landed = true; }

 private:
  bool landed = false;
  UtilityRoutineHandle landedCr;
};

} // namespace Ferrowin
