/*
 * Gives off particles and works out where each is from its birth, start and age. Emit adds them to
 * the list of their emitter through Spawn, and both WorldBounds and Draw place them with
 * PositionAt. Emitters and particle lists go by the same index. Draw skips particles that are
 * waiting or gone but removes none; that is left to WorldBounds and to an Emit that runs out of
 * room.
 */
#include "engine/render/particle_cloud.h"

#include <algorithm>
#include <functional>

#include "engine/base/random.h"
#include "engine/timing/time.h"

namespace Engine {
namespace {

float Pick(Vec2 range) { return Random::Cosmetic().Range(range.x, range.y); }

double Now(bool realTime) { return realTime ? Time::RealNow() : Time::Now(); }

} // namespace

// Negative while a particle waits for its delay, as its birth is then still to come. The
// subtraction is done in double, so a long-running clock doesn't coarsen the age.
float ParticleCloud::Particle::Age() const { return float(Now(realTime) - birth); }

Vec3 ParticleCloud::Particle::PositionAt(float age, const Emitter& emitter) const {
  // This is the sum of a speed that decays by drag, and it nears 1 / drag. With a drag of 2 and a
  // speed of 10, a particle goes 4.3 units in the first second and never more than 5. Without drag
  // the formula would divide by 0. Gravity isn't slowed by drag.
  const float travel = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
  return origin + Vec3(velocity * travel - Vec2(0, emitter.gravity * age * age / 2), 0);
}

ParticleCloud::ParticleCloud(Emitters emitters, int layer, int sortingOrder)
    : emitters(emitters), particles(emitters->size()), layer(layer), sortingOrder(sortingOrder) {
  Show();
}

void ParticleCloud::Emit(size_t emitter, int count, Vec3 from, Mat4 pose) {
  std::vector<Particle>& live = particles[emitter];
  // Gone particles are swept out only when the list would outgrow its room, which often saves it
  // from growing.
  if (live.size() + count > live.capacity()) std::erase_if(live, std::mem_fn(&Particle::IsGone));
  if (live.empty()) live.reserve(count);
  const Vec3 to = pose[3];
  for (int i = 0; i < count; ++i) {
    // Spaces the particles along the object's way, so a fast one leaves no gaps. Four of them
    // start at 1/4, 1/2, 3/4 and all of the way. The pose is a copy, so its origin can be
    // overwritten.
    pose[3] = Vec4(Lerp(from, to, (i + 1.f) / count), 1);
    // Each particle gets its own slice of the spread and a random place within it. Of four, the
    // second falls between 0.25 and 0.5.
    live.push_back(Spawn((*emitters)[emitter], pose, (i + Pick({0, 1})) / count));
  }
}

ParticleCloud::Particle ParticleCloud::Spawn(const Emitter& emitter, const Mat4& pose, float across) {
  const float scale = glm::length(Vec3(pose[0]));
  // The middle of the spread, 0.5, flies straight along the direction; a spread of 90 reaches 45
  // degrees to either side.
  const float heading = AngleOf(pose * Vec4(emitter.direction, 0)) + (across - 0.5f) * emitter.spread;
  const Vec2 way = DirectionOf(heading) * scale;
  const int colorCount = int(emitter.colors.size());
  return {.birth = Now(emitter.realTime) + Pick(emitter.delay),
          .lifetime = Pick(emitter.lifetime),
          .origin = TransformPoint(pose, emitter.at) + Vec3(way * Pick(emitter.offset), 0),
          .velocity = way * Pick(emitter.speed),
          .size = Pick(emitter.size) * scale,
          .angle = emitter.length > 0 ? heading : Pick({0, 360}),
          .spin = Pick(emitter.spin),
          .color = colorCount ? emitter.colors[Random::Cosmetic().Range(0, colorCount)] : Color(),
          .realTime = emitter.realTime};
}

int ParticleCloud::Count() const {
  int count = 0;
  for (const auto& live : particles) count += std::ranges::count(live, false, &Particle::IsGone);
  return count;
}

Bounds ParticleCloud::WorldBounds() {
  std::optional<Bounds> all;
  for (size_t i = 0; i < particles.size(); ++i) {
    const Emitter& emitter = (*emitters)[i];
    std::erase_if(particles[i], std::mem_fn(&Particle::IsGone));
    for (const Particle& particle : particles[i]) {
      // A waiting particle is counted at its start, because a negative age would place it behind
      // that.
      const Vec3 position = particle.PositionAt(std::max(particle.Age(), 0.f), emitter);
      const Vec3 reach(Vec2(particle.size + emitter.length), 0);
      const Bounds one{position - reach, position + reach};
      // The box starts from the first particle, so the default one doesn't stretch it.
      all = all.value_or(one).Joined(one);
    }
  }
  return all.value_or(Bounds());
}

void ParticleCloud::Draw(DrawList& list, const View& view) {
  for (size_t i = 0; i < particles.size(); ++i) {
    const Emitter& emitter = (*emitters)[i];
    const Sprite* sprite = emitter.sprite.get();
    list.Use({.texture = sprite ? sprite->texture.get() : nullptr});
    const Rect uv = sprite ? sprite->Uv() : Rect();
    for (const Particle& particle : particles[i]) {
      const float age = particle.Age(), life = age / particle.lifetime;
      if (life < 0 || life >= 1) continue;

      const Vec2 turn = DirectionOf(particle.angle + particle.spin * age);
      // The square is built on the view's own axes, so it faces the camera however the particle is
      // turned.
      const Mat4 pose(Vec4(view.right * turn.x + view.up * turn.y, 0),
                      Vec4(view.up * turn.x - view.right * turn.y, 0), Vec4(view.forward, 0),
                      Vec4(particle.PositionAt(age, emitter), 1));
      const float half = particle.size * emitter.sizeOverLife.Evaluate(life) / 2;
      const Rect area =
          emitter.length > 0 ? Rect{{0, -half}, {emitter.length, half}} : Rect{Vec2(-half), Vec2(half)};
      Pixel color = Pixel::Of(particle.color * emitter.colorOverLife.Evaluate(life));
      if (emitter.glow) color.a = 0;
      list.Rectangle(pose, area, uv, {.coords = {0, 0, sprite != nullptr, 0}, .color = color});
    }
  }
}

} // namespace Engine
