#pragma once

#include <cstdint>

#include "engine/prelude.h"

/// The one clock. All values are seconds, and stand still within a frame.
namespace Engine::Time {

/// Game time, which follows the time scale. In a physics step, that step's time.
double Now();
/// Time since the start, whatever the time scale.
double RealNow();
/// The frame's length in game time; in a physics step, the step's length.
float Delta();
float RealDelta();
int64_t FrameCount();

float Scale();
/// Takes effect from the next frame. Negative values and not-a-number count as 0.
void SetScale(float scale);

/// The length of a physics step in game time.
float FixedStep();
/// Held at a small minimum.
void SetFixedStep(float seconds);
/// How far the frame has come from the last physics step towards the next, 0..1.
float StepBlend();
bool InFixedStep();

/// The calendar, in microseconds since 1970 UTC. Any thread may ask.
int64_t UnixMicroseconds();
void SkipCalendar(double seconds);
/// From now on the calendar starts at `unixSeconds` and moves with the frames rather than with the wall
/// clock.
void UseVirtualCalendar(int64_t unixSeconds);
/// The calendar is the wall clock's, as it is unless a run says otherwise.
void UseWallCalendar();

// For the frame loop.
void BeginFrame(double realSeconds);
/// Enters the next physics step that is due, or leaves the steps and answers false.
bool NextFixedStep();

} // namespace Engine::Time
