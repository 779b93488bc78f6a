#pragma once

#include "engine/timing/routine.h"

namespace Engine {

class SceneObject;

/// Owns the started routines and resumes them, in the order that they were started.
namespace RoutineScheduler {

/// With a `host`, the routine ends when that object is deactivated.
RoutineHandle Start(Routine routine, Owner owner, SceneObject* host);
void StopAll(Owner owner);
void Resume(Wait::Phase phase);
/// Frees the routines that have ended. Their locals are destroyed here, while a dead owner's memory still
/// stands.
void Sweep();
void Clear();

} // namespace RoutineScheduler
} // namespace Engine
