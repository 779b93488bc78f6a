/*
 * Turns descriptions of solids into one mesh. For each solid a `Shaper` builds points and
 * triangles about the origin, by sweeping profiles along paths and closing contours with lids, in
 * steps that suit the scale in pixels. `BakeSolids` then copies the shape once for each placement,
 * with `fit` applied first, and colours the copy. Convex solids also get cores, which are worked
 * out from the placed points and so need the transform done before them.
 */
#include "engine/render/solid.h"

#include <glm/gtx/component_wise.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/base/polygon.h"

namespace Engine {
namespace {

constexpr float kToleratedPixels = 0.55f;
constexpr float kHardCornerDegrees = 50;

/// A point of a plane curve, with its outward normal.
struct Station {
  Vec2 position;
  Vec2 normal;
  float girth = 1; // scales the profile that is swept through here
};
using Stations = std::vector<Station>;

/// The normals point to the right of the way. A hard corner gets two stations, one for each side.
Stations WithNormals(std::span<const Vec2> points, bool closed, float hardCorner = kHardCornerDegrees) {
  const size_t count = points.size();
  const auto normalAfter = [&](size_t i) {
    const Vec2 way = Normalized(points[(i + 1) % count] - points[i]);
    return Vec2(way.y, -way.x);
  };
  Stations stations;
  for (size_t i = 0; i < count; ++i) {
    // An open curve has no side before its first point or after its last, so each end takes the
    // normal of the one side it has.
    const Vec2 before = normalAfter(i > 0 ? i - 1 : closed ? count - 1 : 0);
    const Vec2 after = closed || i + 1 < count ? normalAfter(i) : before;
    if (std::abs(SignedAngle(before, after)) > hardCorner) {
      stations.insert(stations.end(), {{points[i], before}, {points[i], after}});
    } else {
      stations.push_back({points[i], Normalized(before + after)});
    }
  }
  // The first station is repeated to let a sweep meet its start. If that corner is hard, `front`
  // holds the normal of the side before it, which is the one that the last side needs to end on.
  if (closed) stations.push_back(stations.front());
  return stations;
}

/// Cuts every corner at a quarter of its sides. Repeated, this closes in on a smooth curve.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& points, bool closed) {
  std::vector<Vec2> cut;
  // An open curve has one side fewer than points, so n points become 2(n - 1), and a closed one
  // gives 2n. A corner at (4, 0) between (0, 0) and (4, 4) gives way to (3, 0) and (4, 1).
  for (size_t i = 0; i + !closed < points.size(); ++i) {
    const Vec2& from = points[i];
    const Vec2& to = points[(i + 1) % points.size()];
    cut.insert(cut.end(), {Lerp(from, to, 0.25f), Lerp(from, to, 0.75f)});
  }
  if (!closed) {
    // Cutting would shorten an open curve at both ends, so its end points are put back.
    cut.front() = points.front();
    cut.back() = points.back();
  }
  return cut;
}

/// Builds one solid about the origin. Every shape is a profile swept along a path that lies in the x-z plane.
class Shaper {
 public:
  Shaper(const Solid& solid, float pixelsPerUnit) : solid(solid), pixelsPerUnit(pixelsPerUnit) {
    using enum Solid::Shape;
    switch (solid.shape) {
      case Ball:
        MakeBall(-90);
        break;
      case Dome:
        MakeBall(0);
        break;
      case Box:
        MakeBox();
        break;
      case Capsule:
        MakeCylinder(std::min(solid.size.x, solid.size.y) / 2);
        break;
      case Cylinder:
        MakeCylinder(solid.round);
        break;
      case Torus:
        MakeTorus();
        break;
      case Lathe:
        MakeLathe();
        break;
      case Prism:
        MakePrism();
        break;
      case Tube:
        MakeTube();
        break;
    }
  }

  std::vector<Mesh::Point> points;
  std::vector<uint32_t> triangles;
  Mat4 fit{1}; // still to be applied

 private:
  int StepsFor(float radius, float degrees) const {
    // A chord of one of n steps strays from its circle by about r x pi² / (2n²); this solves for
    // the n where that is `kToleratedPixels`. A radius of 110 pixels gives 31.4 steps a turn, so
    // 32 for a circle and 8 for a quarter. The 0.2 taken off keeps a count just over a whole
    // number from costing another step.
    const float perTurn = kPi * std::sqrt(std::max(radius, 0.f) * pixelsPerUnit / (2 * kToleratedPixels));
    return std::max(
        1, int(std::ceil(std::clamp(perTurn, degrees < 360 ? 4.f : 6.f, 40.f) * degrees / 360 - 0.2f)));
  }

  // Adds both ends of the arc, so steps + 1 stations. `apparentRadius` sets only the number of
  // steps: `radius` may be 0, which leaves stations in one place with turning normals, or in units
  // that `fit` has yet to scale.
  void AddArc(Stations& curve, Vec2 center, float radius, float from, float to, float apparentRadius) const {
    const int steps = StepsFor(apparentRadius, to - from);
    for (int i = 0; i <= steps; ++i) {
      const Vec2 normal = DirectionOf(Lerp(from, to, float(i) / steps));
      curve.push_back({center + normal * radius, normal});
    }
  }

  std::vector<Vec2> AuthoredPoints(bool closed) const {
    std::vector<Vec2> curve = solid.points;
    if (!solid.smooth) return curve;
    // The size is judged by the distance from the first point to the one halfway along the list.
    // `curve` must not be empty here; the callers check the number of points first.
    const bool isLarge = glm::distance(curve[0], curve[curve.size() / 2]) * pixelsPerUnit > 60;
    for (int pass = isLarge ? 3 : 2; pass > 0; --pass) curve = CutCorners(curve, closed);
    return curve;
  }

  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Corners are pushed out along their normals before measuring. A triangle at a hard edge,
    // where points share a place but not a normal, thus has an area and is kept, while one at a
    // pole, where both are the same, is dropped.
    const auto swollen = [&](uint32_t i) { return points[i].position + points[i].normal * 1e-2f; };
    const Vec3 normal = glm::cross(swollen(b) - swollen(a), swollen(c) - swollen(a));
    if (glm::length(normal) < 1e-7f) return;
    // The winding is made to agree with the normals, so callers may give the corners in either
    // order, but their normals must point outwards.
    if (glm::dot(normal, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }

  /// The profile's x runs along the path's normal.
  void Sweep(const Stations& path, const Stations& profile) {
    // Each station of the path adds one run of `rows` points, so i + 1 is the next point of the
    // profile and i + rows the same point at the next station.
    const uint32_t rows = uint32_t(profile.size()), first = uint32_t(points.size());
    for (const Station& station : path) {
      for (const auto& [offset, normal, unused] : profile) {
        const Vec2 place = station.position + station.normal * offset.x * station.girth;
        const Vec2 outward = station.normal * normal.x;
        points.push_back({{place.x, offset.y * station.girth, place.y}, {outward.x, normal.y, outward.y}});
      }
    }
    for (uint32_t i = first; i + rows < points.size(); ++i) {
      // The last point of a run has no next one in the profile: with 3 rows, point 2 is skipped
      // because point 3 begins another station.
      if ((i - first) % rows == rows - 1) continue;
      AddTriangle(i, i + 1, i + rows);
      AddTriangle(i + 1, i + rows + 1, i + rows);
    }
  }

  void Revolve(const Stations& profile, float apparentRadius, Vec2 axis = {}) {
    Stations circle;
    // The circle has no radius of its own: its stations all sit on the axis, and the profile's x
    // gives the distance from it. The arc's last station falls on its first, which closes the
    // shape.
    AddArc(circle, axis, 0, 0, 360, apparentRadius);
    Sweep(circle, profile);
  }

  /// A slab over `contour`, whose rim follows `path` and is grown by `round`.
  void Extrude(const Contour& contour, const Stations& path, float height, float round) {
    // The rounding is part of the height: height 2 with round 0.25 gives half = 0.75, and the lids
    // lie at 1 and -1. If `round` is over half the height, the thickness is twice `round`.
    const float half = std::max(height / 2 - round, 0.f);
    Stations profile;
    AddArc(profile, {0, -half}, round, -90, 0, round);
    AddArc(profile, {0, half}, round, 0, 90, round);
    if (height > 0) Sweep(path, profile);

    const Triangulation lid = Triangulate(Polygon{contour});
    for (const float side : {-1.f, 1.f}) {
      // The lids get points of their own, since their normals point straight up or down. They span
      // the contour without the growth, which is where the rim's profile begins and ends.
      const uint32_t first = uint32_t(points.size());
      for (const Vec2& corner : lid.vertices) {
        points.push_back({{corner.x, side * (half + round), corner.y}, {0, side, 0}});
      }
      for (size_t i = 0; i < lid.indices.size(); i += 3) {
        AddTriangle(first + lid.indices[i], first + lid.indices[i + 1], first + lid.indices[i + 2]);
      }
    }
  }

  void MakeBall(float fromLatitude) {
    const Vec3 radii = solid.size / 2.f;
    Stations profile;
    // A dome's floor is two stations that face down, from the axis to the edge. The arc then
    // starts at that edge with a sideways normal, which keeps the edge hard.
    if (fromLatitude == 0) profile = {{{0, 0}, {0, -1}}, {{0.5f, 0}, {0, -1}}};
    AddArc(profile, {}, 0.5f, fromLatitude, 90, std::max({radii.x, radii.y, radii.z}));
    Revolve(profile, std::max(radii.x, radii.z));
    fit = Compose({}, {}, solid.size);
  }

  void MakeBox() {
    const float round = std::min({solid.round, solid.size.x / 2, solid.size.y / 2, solid.size.z / 2});
    // The corners are drawn in by `round`, and the rim's profile adds it again: size (4, 2, 3)
    // with round 0.5 puts them at 1.5 and 1, and the sides at 2 and 1.5. The arcs of radius 0
    // below only turn the normal, each through its corner's quarter.
    const Vec2 half = Vec2(solid.size.x, solid.size.z) / 2.f - round;
    const Contour corners = {half, {-half.x, half.y}, -half, {half.x, -half.y}};
    Stations path;
    for (int i = 0; i < 4; ++i) AddArc(path, corners[i], 0, 90.f * i, 90.f * (i + 1), round);
    path.push_back(path.front());
    Extrude(corners, path, solid.size.y, round);
  }

  void MakeCylinder(float round) {
    const float bottom = solid.size.x / 2, top = bottom * solid.taper, half = solid.size.y / 2;
    // The direction in which the side faces. With size.x = 2, size.y = 1 and taper 0 the side
    // rises 1 while it goes in 1, so it faces 45 degrees up; the lower arc ends and the upper one
    // starts at that angle.
    const float slope = AngleOf({solid.size.y, bottom - top});
    const float low = std::min({round, bottom, half}), high = std::min({round, top, half});
    Stations profile = {{{0, -half}, {0, -1}}};
    AddArc(profile, {bottom - low, low - half}, low, -90, slope, low);
    AddArc(profile, {top - high, half - high}, high, slope, 90, high);
    profile.push_back({{0, half}, {0, 1}});
    Revolve(profile, std::max(bottom, top));
    fit = Compose({}, {}, {1, 1, solid.size.z / solid.size.x});
  }

  void MakeTorus() {
    const float tube = solid.size.y / 2;
    Stations profile;
    // size.x is the outer width and size.y the thickness: 4 and 1 put the tube's middle at 1.5
    // from the axis, with a hole of radius 1.
    AddArc(profile, {solid.size.x / 2 - tube, 0}, tube, 0, 360, tube);
    Revolve(profile, solid.size.x / 2);
    fit = Compose({}, {}, {1, 1, solid.size.z / solid.size.x});
  }

  void MakeLathe() {
    // Returning with no points makes `BakeSolids` pass over the solid.
    if (solid.points.size() < 2) return;
    const float widest = std::ranges::max(solid.points, {}, [](Vec2 point) { return point.x; }).x;
    // x is the distance from the axis and y the height. Normals point right of the way, so the
    // outer side has to be listed from bottom to top to face outwards.
    Revolve(WithNormals(AuthoredPoints(false), false), widest * solid.size.x);
    fit = Compose({}, {}, solid.size);
  }

  void MakePrism() {
    if (solid.points.size() < 3) return;
    Contour contour = AuthoredPoints(true);
    // Positive area puts the outside on the right of the way, where `WithNormals` points.
    if (SignedArea(contour) < 0) std::ranges::reverse(contour);
    Extrude(contour, WithNormals(contour, true), solid.size.z, solid.round);
    // The contour was laid in the x-z plane, and this stands it up so that its second coordinate
    // becomes y. The thickness took size.z above, so it is scaled by 1 here.
    fit = Compose({}, Euler(-90, 0, 0), {solid.size.x, 1, solid.size.y});
  }

  void MakeTube() {
    if (solid.points.size() < 2) return;
    // No angle is over 180, so a bend keeps one ring that leans halfway, rather than two rings
    // that cross.
    Stations path = WithNormals(AuthoredPoints(false), false, 180);
    // The girth goes by the count of stations, not by length: five of them with taper 0.5 get 1,
    // 0.875, 0.75, 0.625 and 0.5.
    for (size_t i = 0; i < path.size(); ++i) path[i].girth = Lerp(1, solid.taper, i / (path.size() - 1.f));
    Stations section;
    AddArc(section, {}, solid.round, 0, 360, solid.round);
    Sweep(path, section);
    // Each end gets a whole ball as wide as the tube is there; the half that lies inside doesn't
    // show.
    for (const Station& end : {path.front(), path.back()}) {
      Stations cap;
      AddArc(cap, {}, solid.round * end.girth, -90, 90, solid.round * end.girth);
      Revolve(cap, solid.round * end.girth, end.position);
    }
    fit = Compose({}, Euler(-90, 0, 0), {solid.size.x, solid.size.z, solid.size.y});
  }

  const Solid& solid;
  float pixelsPerUnit;
};

std::vector<Mat4> PlacementsOf(const Solid& solid) {
  std::vector<Vec3> places = solid.also;
  places.push_back(solid.at);
  std::vector<Mat4> placements;
  for (const Vec3& place : places) {
    for (int spoke = 0; spoke < solid.spokes; ++spoke) {
      // The wheel turns about the origin after the solid has been placed, so the spokes stand
      // around the origin and not around `at`. The mirror comes last and reflects each of them in
      // x = 0. One place in `also`, 3 spokes and a mirror make 12 placements.
      const Mat4 wheel = Compose({}, Euler(0, 0, 360.f * spoke / solid.spokes), Vec3(1));
      placements.push_back(wheel * Compose(place, Euler(solid.turn), Vec3(1)));
      if (solid.mirror) placements.push_back(Compose({}, {}, {-1, 1, 1}) * placements.back());
    }
  }
  return placements;
}

void Paint(std::span<Mesh::Point> points, const Solid& solid) {
  // The points are already placed, so the foot colour goes to whatever is lowest after turning.
  // There must be at least one point.
  const auto [low, high] =
      std::ranges::minmax(points, {}, [](const auto& point) { return point.position.y; });
  const Color foot = solid.footColor.a > 0 ? solid.footColor : solid.color;
  for (Mesh::Point& point : points) {
    const float height = InverseLerp(low.position.y, high.position.y, point.position.y);
    point.color = Pixel::Of(Lerp(foot, solid.color, height));
    point.lit = !solid.glow;
    point.outlined = solid.outline;
  }
}

// Only for shapes where the distance to the nearest face plane tells how large a ball fits; a
// torus or a bent tube would fail that.
bool IsConvex(const Solid& solid) {
  using enum Solid::Shape;
  return solid.shape == Ball || solid.shape == Dome || solid.shape == Box || solid.shape == Capsule ||
         (solid.shape == Cylinder && solid.taper >= 0);
}

/// Gives each of a convex solid's points a core: a ball within it, as near the point and as large as a few
/// tries find. The faces are the solid's as they are drawn, so the ball is within what is drawn.
void FindCores(std::span<Mesh::Point> points, std::span<const uint32_t> triangles) {
  Vec3 centre{0}, low = points[0].position, high = low;
  for (const Mesh::Point& point : points) {
    centre += point.position / float(points.size());
    low = glm::min(low, point.position);
    high = glm::max(high, point.position);
  }
  std::vector<Vec4> planes; // facing out, through unit normals
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 a = points[triangles[i]].position, b = points[triangles[i + 1]].position,
               c = points[triangles[i + 2]].position;
    const Vec3 normal = glm::cross(b - a, c - a);
    // `AddTriangle` keeps triangles without area at hard edges. They have no plane, so they are
    // left out.
    if (glm::length(normal) < 1e-9f) continue;
    Vec4 plane(glm::normalize(normal), 0);
    plane.w = -glm::dot(Vec3(plane), a);
    // The mean of the points is inside a convex solid, so it must lie behind each plane. This
    // makes the winding irrelevant, which matters for mirrored copies.
    if (glm::dot(Vec3(plane), centre) + plane.w > 0) plane = -plane;
    planes.push_back(plane);
  }
  // Deeper in, a ball hides more of the swollen rim than a shallow one as wide. The tries go in along the
  // normal, and towards the middle.
  const float half = glm::compMin(high - low) / 2;
  for (Mesh::Point& point : points) {
    float best = 0;
    const Vec3 inward = centre - point.position;
    for (const Vec3& within :
         {point.position - point.normal * half, point.position - point.normal * (half / 2),
          point.position - point.normal * (half / 4), point.position - point.normal * (half / 8), centre,
          point.position + inward * 0.5f, point.position + inward * 0.25f}) {
      // Tries are scored by radius over depth, and the added half / 8 favours deeper ones. In a
      // ball of radius 0.8, going in 0.8 scores about 0.8 / 0.9 = 0.89, but going in 0.2 only 0.2
      // / 0.3 = 0.67.
      const float depth = glm::distance(within, point.position) + half / 8;
      // A try stops once its ball is too small to beat the best.
      const float least = std::max(best * depth, 0.f);
      float radius = INFINITY;
      for (const Vec4& plane : planes) {
        radius = std::min(radius, -(glm::dot(Vec3(plane), within) + plane.w));
        if (radius <= least) break;
      }
      const float reach = radius / depth;
      if (radius > least && reach > best) {
        best = reach;
        point.core = Vec4(within, radius);
      }
    }
  }
}

} // namespace

Mesh BakeSolids(std::span<const Solid> solids, float pixelsPerUnit) {
  std::vector<Mesh::Point> points;
  std::vector<uint32_t> triangles;
  for (const Solid& solid : solids) {
    const Shaper shape(solid, pixelsPerUnit);
    // `Paint` and `FindCores` both need a first point.
    if (shape.points.empty()) continue;
    for (const Mat4& placement : PlacementsOf(solid)) {
      const Mat4 transform = placement * shape.fit;
      // The inverse transpose keeps normals square to surfaces that are stretched unevenly. It
      // needs a transform that can be inverted, so no scale in it may be 0.
      const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(transform)));
      const uint32_t first = uint32_t(points.size());
      for (const Mesh::Point& point : shape.points) {
        points.push_back({TransformPoint(transform, point.position), Normalized(turnNormal * point.normal)});
      }
      Paint(std::span(points).subspan(first), solid);
      if (IsConvex(solid)) FindCores(std::span(points).subspan(first), shape.triangles);

      for (const uint32_t index : shape.triangles) triangles.push_back(first + index);
      const bool reflected = glm::determinant(turnNormal) < 0;
      // A mirror turns the winding round. Reversing this copy's whole run of indices turns each a,
      // b, c into c, b, a; that the triangles also change places doesn't matter.
      if (reflected) std::reverse(triangles.end() - shape.triangles.size(), triangles.end());
    }
  }
  // A figure's meshes are kept while it may be drawn: the room that the lists grew into and did not use goes.
  points.shrink_to_fit();
  triangles.shrink_to_fit();
  return Mesh(std::move(points), std::move(triangles));
}

} // namespace Engine
