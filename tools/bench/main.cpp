// Measures the game on its shipped content. With names as arguments, it measures only those.

#include <algorithm>

#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "engine/base/log.h"

// The whole body is a try block, so an unknown name or a failed measurement ends in a message and
// exit code 1; figures reported before it stay printed.
int main(int argc, char** argv) try {
  using namespace Bench;
  // The names serve as arguments and as labels in the output. Benchmarks run in this order,
  // whatever the order of the arguments.
  constexpr std::pair<std::string_view, double (*)()> kBenchmarks[] = {
      {"cut_vs_bare", CutVsBare},
      {"sim_speed", SimulationSpeed},
      {"frame_p99_ms", FrameP99Milliseconds},
      {"frame_vs_fill", FrameVsFill},
      {"draw_calls", DrawCalls},
      {"aim_allocations", AimAllocations},
      {"load_ms", LoadMilliseconds},
      {"memory_mb", MemoryMegabytes},
      {"memory_growth", MemoryGrowth},
      {"reply_frame_ms", ReplyFrameMilliseconds},
      {"play_cores", PlayCores},
      {"rest_cores", RestCores},
      {"reward_cores", RewardCores}};

  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  // All names are checked before anything runs, so a typo doesn't surface after minutes of
  // measuring.
  for (const std::string_view name : wanted) {
    if (!std::ranges::count(kBenchmarks, name, [](const auto& benchmark) { return benchmark.first; })) {
      throw std::runtime_error(fmt::format("there is no benchmark {}", name));
    }
  }
  // Set before the first fork, so every measuring process inherits it.
  Engine::Log::SetThreshold(Engine::Log::Level::Error);
  for (const auto& [name, measure] : kBenchmarks) {
    // A name given twice is still measured once.
    if (wanted.empty() || std::ranges::count(wanted, name)) Report(name, InOwnProcess(measure));
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "ferrowin-bench: {}\n", error.what());
  return 1;
}
