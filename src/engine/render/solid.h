#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/authored.h"

namespace Engine {

/// One coloured primitive of a figure. It is centred on `at`; those with an axis stand along y.
struct Solid {
  enum class Shape {
    Ball,     ///< Fills `size`.
    Dome,     ///< The upper half of that ball.
    Box,      ///< Fills `size`, with edges of radius `round`.
    Capsule,  ///< Fills `size`.
    Cylinder, ///< Fills `size`, with edges of radius `round`; the top is `taper` times as wide as the bottom.
    Torus,    ///< A ring that lies flat and fills `size`.
    Lathe,    ///< `points` (radius, y), from the bottom up, turned about y and scaled by `size`.
    Prism,    ///< The polygon `points`, `size.z` thick, and grown by `round`.
    Tube,     ///< Runs along `points` with the radius `round`, which narrows by `taper` towards the end.
  };
  BOOST_DESCRIBE_NESTED_ENUM(Shape, Ball, Dome, Box, Capsule, Cylinder, Torus, Lathe, Prism, Tube)

  Shape shape = Shape::Ball;
  Vec3 size{1};
  Vec3 at;
  Vec3 turn; ///< Euler degrees.
  Color color;
  Color footColor = Color::Clear(); ///< If set, the colour fades to this one at the bottom.
  float round = 0;
  float taper = 1;
  std::vector<Vec2> points;
  bool smooth = false; ///< Rounds off the corners of `points`.
  bool outline = true;
  bool glow = false;      ///< Takes no shadow.
  bool mirror = false;    ///< Adds a copy, reflected in x.
  int spokes = 1;         ///< Repeats it evenly around the figure's z axis.
  std::vector<Vec3> also; ///< More places for it.
  AUTHORED(Solid, shape, size, at, turn, color, footColor, round, taper, points, smooth, outline, glow,
           mirror, spokes, also)
};

/// One mesh of all the solids, just fine enough to look round when a unit covers `pixelsPerUnit` pixels.
Mesh BakeSolids(std::span<const Solid> solids, float pixelsPerUnit);

} // namespace Engine
