#pragma once

#include <memory>
#include <vector>

#include "engine/base/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/authored.h"

namespace Engine {

/// One kind of particle, and when it is given off. Each `Vec2` is a range from which every particle draws.
struct Emitter {
  std::shared_ptr<Sprite> sprite; ///< A plain square without one.
  int burst = 0;                  ///< Given off at once when the system plays.
  float perSecond = 0;
  float perUnit = 0; ///< Of the way that the object moves.
  Vec2 delay;
  Vec2 lifetime{1};

  Vec3 at;                 ///< In local space.
  Vec2 offset;             ///< From there, along the particle's way.
  Vec3 direction{0, 1, 0}; ///< In local space; particles fly in the world's x-y plane.
  float spread = 360;      ///< Degrees, centred on `direction`.
  Vec2 speed;
  float drag = 0;    ///< The rate at which the starting speed dies away.
  float gravity = 0; ///< Downward acceleration.

  Vec2 size{1};
  Curve sizeOverLife{{{0.f, 1.f}}};
  Vec2 spin;        ///< Degrees a second, from a random angle.
  float length = 0; ///< If set, it doesn't spin but reaches this far ahead, and `size` is only its width.
  std::vector<Color> colors; ///< Each particle takes one.
  Gradient colorOverLife{{{0.f, Color()}}};
  bool glow = false;     ///< Adds light rather than covering.
  bool realTime = false; ///< Its particles go on while the game is held still.

  AUTHORED(Emitter, sprite, burst, perSecond, perUnit, delay, lifetime, at, offset, direction, spread, speed,
           drag, gravity, size, sizeOverLife, spin, length, colors, colorOverLife, glow, realTime)
};

/// The live particles of one system, in world space. A particle's state follows from its age, so nothing is
/// stepped, and a cloud that no camera draws costs nothing.
class ParticleCloud final : public Drawable {
 public:
  using Emitters = std::shared_ptr<const std::vector<Emitter>>;

  ParticleCloud(Emitters emitters, int layer, int sortingOrder);

  /// Gives off `count` particles, evenly over the spread, from an object that has come from `from` to `pose`.
  void Emit(size_t emitter, int count, Vec3 from, Mat4 pose);
  /// Including those that wait for their delay.
  int Count() const;

  int DrawLayer() const override { return layer; }
  Bounds WorldBounds() override;
  bool IsOpaque() const override { return false; }
  int SortingOrder() const override { return sortingOrder; }
  void Draw(DrawList& list, const View& view) override;

 private:
  struct Particle {
    double birth;
    float lifetime;
    Vec3 origin;
    Vec2 velocity;
    float size, angle, spin;
    Color color;
    bool realTime;

    float Age() const;
    bool IsGone() const { return Age() >= lifetime; }
    Vec3 PositionAt(float age, const Emitter& emitter) const;
  };

  /// `across` is where in the spread it flies, 0..1.
  static Particle Spawn(const Emitter& emitter, const Mat4& pose, float across);

  Emitters emitters;
  std::vector<std::vector<Particle>> particles; // by emitter
  int layer;
  int sortingOrder;
};

} // namespace Engine
