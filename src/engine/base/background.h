#pragma once

#include <cstddef>
#include <functional>

#include "engine/base/ref.h"

namespace Engine {

/// Work off the main thread, and its way back.
namespace Background {

/// Work in one lane runs in order, one job at a time; a slow lane doesn't hold up the others.
enum class Lane { Loading, Backend, Network };

/// Runs `work` on the lane's thread, then `done` on the main thread at the start of a later frame.
/// `work` must not touch the scene. What it throws is logged, and `done` still runs.
void Run(Lane lane, Owner owner, std::function<void()> work, std::function<void()> done);

/// Runs `callback` at the start of the next frame.
void Defer(Owner owner, std::function<void()> callback);

/// Blocks until no lane has work left, or for `seconds` of wall time. True when all is done.
bool WaitIdle(double seconds);

/// Calls back for all finished work, in the order that it was asked for.
void Deliver();

/// Work of the lane that has not been called back yet, finished or not.
size_t Undelivered(Lane lane);

/// True on a lane's thread once `Shutdown` waits for it. Long work should then give up.
bool IsStopping();

/// Drops what has not begun, waits for the rest, and calls nothing back.
void Shutdown();

} // namespace Background
} // namespace Engine
