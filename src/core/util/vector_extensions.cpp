/*
 * Draws random vectors from the gameplay generator, so each call advances its sequence.
 */
#include "core/util/vector_extensions.h"

#include "engine/base/random.h"

namespace Ferrowin::VectorExtensions {

// Only the direction is random; the length of `v` is kept.
Vec2 RandomDirection(Vec2 v) { return Rotate(v, Random::Gameplay().Range(0.0f, 360.0f)); }

Vec3 RandomVector(float min, float max) {
  Random& random = Random::Gameplay();
  // The braces matter: they fix the draws in the order x, y, z, which parentheses would leave to
  // the compiler.
  return Vec3{random.Range(min, max), random.Range(min, max), random.Range(min, max)};
}

} // namespace Ferrowin::VectorExtensions
