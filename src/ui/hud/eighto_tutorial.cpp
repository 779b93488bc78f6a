/*
 * Moves the marker round the whole figure as four timed stretches run one after another: left
 * loop, crossing, right loop, crossing back. The shares of the time add up to one, and each
 * stretch starts where the one before it ended.
 */
#include "ui/hud/eighto_tutorial.h"

#include "core/timing/utility_routine_builder.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

namespace {

constexpr float kLoopCentre = 1.44f;
constexpr float kLoopShare = 0.375f;
constexpr float kCrossingShare = 0.125f;

/// Three quarters of a circle, from the top next to the crossing. `side` is -1 for the left loop.
Vec2 OnLoop(float side, float t) {
  // The angle runs from 45 to -225 degrees, so the left loop starts near (-0.73, 0.71) and ends
  // near (-0.73, -0.71), in radii.
  const float angle = Radians(45 - 270 * t);
  return {side * (kLoopCentre - std::sin(angle)), std::cos(angle)};
}

Vec2 OnCrossing(float side, float t) { return Lerp(OnLoop(side, 1), OnLoop(-side, 0), t); }

} // namespace

REGISTER_TYPE(EightoTutorial);

void EightoTutorial::OnStart() {
  const auto along = [this](Vec2 (*path)(float, float), float side) {
    return [=, this](float t) { peg->SetLocalPosition({path(side, t) * scale, 0}); };
  };
  // With four seconds in all, a loop takes 1.5 and a crossing 0.5.
  UtilityRoutineBuilder::Duration(this, kLoopShare * duration)
      .SetRealTime()
      .AddOngoing(along(OnLoop, -1))
      .ContinueWithDuration(kCrossingShare * duration)
      .AddOngoing(along(OnCrossing, -1))
      .ContinueWithDuration(kLoopShare * duration)
      .AddOngoing(along(OnLoop, 1))
      .ContinueWithDuration(kCrossingShare * duration)
      .AddOngoing(along(OnCrossing, 1))
      .LoopWhole()
      .Run();
}

} // namespace Ferrowin
