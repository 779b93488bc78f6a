/*
 * Compares the engine's terrain cut with the same cut done by Clipper, GLU and Box2D alone. Each
 * round draws one set of circles and gives it to both sides, which start from the same slab and
 * step their physics after every cut. The result is the median ratio of their thread times. The
 * application has to live through all rounds, as both sides ask the engine's physics.
 */
#include <GL/glu.h>
#include <box2d/box2d.h>

#include <deque>
#include <polyclipping/clipper.hpp>

#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/device/data_folder.h"
#include "engine/physics/physics.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/slicing/slicer.h"

namespace Bench {
namespace {

using namespace Engine;
namespace Clipper = ClipperLib;

// Odd, so the median is a measured round: the 21st of 41 in order.
constexpr int kRounds = 41;
constexpr int kCuts = 46;
constexpr float kRadius = 0.7f;
constexpr float kStep = 0.02f;
// The same slab is written out as corners in the engine's JSON below; the two must change
// together.
constexpr Vec2 kSize{30, 15};

/// Bites into the top of the terrain, as a shower of napalm does.
std::vector<Vec2> CutCentres(uint64_t seed) {
  Random random(seed);
  std::vector<Vec2> centres;
  // Centres lie between 6 and 7.5 high. With a radius of 0.7 the highest ones bite the edge, while
  // one at 6 reaches only 6.7 and leaves a hole inside.
  for (int i = 0; i < kCuts; ++i)
    centres.push_back({random.Range(-12.f, 12.f), kSize.y / 2 - random.Range(0.f, 1.5f)});
  return centres;
}

double CutWithEngine(const std::vector<Vec2>& centres) {
  const Value terrain =
      ParseJson(R"({"layer": "Terrain", "Rigidbody2D": {"type": "Kinematic", "autoMass": true},
      "SpriteRenderer": {"sprite": "effects/dot"}, "Slicer": {"materialDepth": 2},
      "PolygonCollider2D": {"paths": [[[-15, -7.5], [15, -7.5], [15, 7.5], [-15, 7.5]]]}})")
          .value();
  World& world = World::Get();
  world.Place(BuildDetached(terrain), nullptr);
  // Settles the new body before the clock starts, so that only cuts are timed.
  Physics::Step(kStep);
  const double seconds = ThreadSeconds([&] {
    for (const Vec2& centre : centres) {
      Slicer::CutCircle(centre, kRadius);
      // Clearing away what a cut replaced is part of its price, so it is timed too.
      world.DestroyDoomed();
      world.CollectDead();
      Physics::Step(kStep);
    }
  });
  // Without this the next round would cut this round's terrain as well.
  Scenes::UnloadAll();
  return seconds;
}

/// The least that a cut can do: subtract, triangulate, and make the body's fixtures anew.
class BareTerrain {
 public:
  BareTerrain() {
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCrossing));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(OnEdge));
    // A given normal spares GLU from working out the plane of the points.
    gluTessNormal(tessellator, 0, 0, 1);
    Rebuild();
  }
  BareTerrain(const BareTerrain&) = delete;
  ~BareTerrain() { gluDeleteTess(tessellator); }

  void Cut(Vec2 centre) {
    Clipper::Clipper clipper;
    clipper.AddPaths(ground, Clipper::ptSubject, true);
    clipper.AddPath(ToPath(Polygon::Circle(centre, kRadius).outline), Clipper::ptClip, true);
    // Writes the result back into the ground, so each cut works on what the earlier ones left.
    clipper.Execute(Clipper::ctDifference, ground);
    Rebuild();
  }

 private:
  using Point = std::array<double, 3>;
  // Clipper works on integers, so coordinates keep three decimals: 7.5 becomes 7500.
  static constexpr float kScale = 1000;

  static Clipper::Path ToPath(const Contour& contour) {
    Clipper::Path path;
    for (const Vec2& point : contour)
      path.emplace_back(std::lround(point.x * kScale), std::lround(point.y * kScale));
    return path;
  }
  // Corners arrive in threes, one triangle after another, which Rebuild relies on.
  static void OnVertex(const Point* point, BareTerrain* self) {
    self->corners.emplace_back(float((*point)[0]), float((*point)[1]));
  }
  // Called where edges cross; the point stored here comes back to OnVertex as a corner.
  static void OnCrossing(const double* at, void**, float*, void** made, BareTerrain* self) {
    *made = &self->points.emplace_back(Point{at[0], at[1], 0});
  }
  static void OnEdge(GLboolean) {} // its presence makes the tessellator give plain triangles

  void Triangulate() {
    points.clear();
    corners.clear();
    gluTessBeginPolygon(tessellator, this);
    for (const Clipper::Path& path : ground) {
      // Outlines and holes go in alike; GLU's default odd winding rule keeps the holes empty.
      gluTessBeginContour(tessellator);
      for (const Clipper::IntPoint& corner : path) {
        Point& point = points.emplace_back(Point{double(corner.X) / kScale, double(corner.Y) / kScale, 0});
        gluTessVertex(tessellator, point.data(), &point);
      }
      gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
  }

  void Rebuild() {
    Triangulate();
    // Destroying the body takes its fixtures along, so no old triangle remains.
    if (body) world.DestroyBody(body);
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    body = world.CreateBody(&definition);
    for (const b2Vec2* corner = corners.data(); corner != corners.data() + corners.size(); corner += 3) {
      // Box2D aborts on a sliver.
      const float shortest = std::min({b2Distance(corner[0], corner[1]), b2Distance(corner[1], corner[2]),
                                       b2Distance(corner[2], corner[0])});
      // The cross product is twice the area. It catches a long, flat triangle, whose sides all
      // pass the length test.
      if (shortest < 2 * b2_linearSlop ||
          std::abs(b2Cross(corner[1] - corner[0], corner[2] - corner[0])) < 1e-3f)
        continue;
      b2PolygonShape triangle;
      triangle.Set(corner, 3);
      body->CreateFixture(&triangle, 1);
    }
    // Brings the new fixtures into the simulation, as the engine's side does after its cuts.
    world.Step(kStep, 8, 3);
  }

  Clipper::Paths ground{
      ToPath({-kSize / 2.f, Vec2(kSize.x, -kSize.y) / 2.f, kSize / 2.f, Vec2(-kSize.x, kSize.y) / 2.f})};
  GLUtesselator* tessellator = gluNewTess();
  // A deque, because GLU holds pointers to earlier points while more are added; a vector would
  // move them as it grows.
  std::deque<Point> points;
  std::vector<b2Vec2> corners;
  b2World world{{0, Physics::Gravity().y}};
  b2Body* body = nullptr;
};

double CutBare(const std::vector<Vec2>& centres) {
  // Built outside the clock, so its first triangulation is not counted.
  BareTerrain terrain;
  return ThreadSeconds([&] {
    for (const Vec2& centre : centres) terrain.Cut(centre);
  });
}

} // namespace

double CutVsBare() {
  const DataFolder::Temporary folder;
  const Application application({.dataFolder = folder.Path()});
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<Vec2> centres = CutCentres(round);
    // A ratio of 3 means that the engine takes three times as long as the bare cut.
    ratios.push_back(CutWithEngine(centres) / CutBare(centres));
  }
  return Percentile(ratios, 0.5);
}

} // namespace Bench
