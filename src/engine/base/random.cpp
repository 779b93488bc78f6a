/*
 * Draws each number by moving a 64-bit state on by a fixed step and scrambling a copy. The shared
 * generators and the streams all follow from one run seed; reseeding restarts the shared two,
 * while streams handed out earlier go on as they were.
 */
#include "engine/base/random.h"

namespace Engine {
namespace {

uint64_t runSeed = 1;

} // namespace

Random& Random::Gameplay() {
  static Random random = Stream(0);
  return random;
}

Random& Random::Cosmetic() {
  static Random random = Stream(1);
  return random;
}

Random Random::Stream(uint64_t stream) { return Random(Random(runSeed)() ^ Random(~stream)()); }

void Random::SeedAll(uint64_t seed) {
  runSeed = seed;
  Gameplay() = Stream(0);
  Cosmetic() = Stream(1);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The span is taken in 64 bits, since from -2000000000 to 2000000000 it is too wide for an int.
  return int(min + int64_t((*this)() % uint64_t(int64_t(max) - min)));
}

// Keeps 24 bits, which a float holds exactly; both 0 and 1 can come out.
float Random::Unit() { return float((*this)() >> 40) / float((1 << 24) - 1); }

Vec2 Random::InsideUnitCircle() {
  const Vec2 direction = DirectionOf(Range(0.f, 360.f));
  // The root spreads points evenly over the area: a quarter of them fall within half the radius.
  return direction * std::sqrt(Unit());
}

uint64_t Random::operator()() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

} // namespace Engine
