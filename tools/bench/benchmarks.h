#pragma once

/// Each starts the engine, so each needs a process of its own. `docs/architecture.md` says what they measure.
namespace Bench {

double CutVsBare();
double SimulationSpeed();
double FrameP99Milliseconds();
double FrameVsFill();
double DrawCalls();
double AimAllocations();
double LoadMilliseconds();
double MemoryMegabytes();
double MemoryGrowth();
double ReplyFrameMilliseconds();
double PlayCores();
double RestCores();
double RewardCores();

} // namespace Bench
