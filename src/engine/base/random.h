#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Engine {

/// A small seeded generator (SplitMix64) that gives the same numbers with every standard library.
/// It is a uniform random bit generator, so `std::shuffle` takes it.
class Random {
 public:
  using result_type = uint64_t;

  explicit Random(uint64_t seed) : state(seed) {}

  /// For whatever can change how a run turns out.
  static Random& Gameplay();
  /// For looks and sounds, so that drawing or not drawing never changes a run.
  static Random& Cosmetic();
  /// A generator of its own for `stream`, which follows from the run's seed.
  static Random Stream(uint64_t stream);
  static void SeedAll(uint64_t seed);

  /// Both ends are included.
  float Range(float min, float max) { return min + (max - min) * Unit(); }
  /// `max` is excluded; an empty range gives `min`.
  int Range(int min, int max);
  float Unit();
  Vec2 InsideUnitCircle();

  uint64_t operator()();
  static constexpr uint64_t min() { return 0; }
  static constexpr uint64_t max() { return UINT64_MAX; }

 private:
  uint64_t state;
};

} // namespace Engine
