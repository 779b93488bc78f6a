#include "engine/slicing/subtract.h"

#include <cmath>
#include <polyclipping/clipper.hpp>

namespace Engine {
namespace {

namespace Clip = ClipperLib;

/// Clipper works in integers. A power of two takes our floats there and back unchanged, so that the parts of
/// an outline which a cut leaves alone never drift.
constexpr float kGridPerUnit = 8192;
/// Corners closer than this to a neighbour, or to the line between their neighbours, are welded away.
constexpr double kWeldDistance = 0.001 * kGridPerUnit;
/// A cut that takes away less than this only grazed the shape, or repeated an earlier cut.
constexpr float kSmallestBite = 0.002f;

Clip::Path ToGrid(const Contour& contour) {
  Clip::Path path;
  path.reserve(contour.size());
  for (const Vec2& point : contour)
    path.emplace_back(std::llrint(point.x * kGridPerUnit), std::llrint(point.y * kGridPerUnit));
  return path;
}

Contour WeldedFromGrid(Clip::Path& path) {
  Clip::CleanPolygon(path, kWeldDistance);
  Contour contour;
  contour.reserve(path.size());
  for (const Clip::IntPoint point : path) contour.push_back(Vec2(point.X, point.Y) / kGridPerUnit);
  return contour;
}

double AreaInUnits(const Clip::Path& path) { return Clip::Area(path) / (kGridPerUnit * kGridPerUnit); }

double AreaOf(std::span<const Contour> shape) {
  if (shape.size() == 1) return std::abs(SignedArea(shape.front()));
  double area = 0;
  for (const Polygon& region : Polygon::FromContours(shape)) area += region.Area();
  return area;
}

} // namespace

std::optional<Remains> Subtract(std::span<const Contour> shape, const Contour& cutter) {
  Clip::Clipper clipper;
  for (const Contour& contour : shape) clipper.AddPath(ToGrid(contour), Clip::ptSubject, true);
  clipper.AddPath(ToGrid(cutter), Clip::ptClip, true);
  Clip::PolyTree tree;
  if (!clipper.Execute(Clip::ctDifference, tree)) return std::nullopt;

  double areaLeft = 0;
  for (const Clip::PolyNode* node = tree.GetFirst(); node; node = node->GetNext())
    areaLeft += AreaInUnits(node->Contour);
  const double areaBefore = AreaOf(shape);
  if (areaBefore - areaLeft < kSmallestBite) return std::nullopt;

  std::vector<Polygon> regions;
  for (Clip::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
    if (node->IsHole()) continue;
    Polygon& region = regions.emplace_back(Polygon{WeldedFromGrid(node->Contour)});
    for (Clip::PolyNode* hole : node->Childs) region.holes.push_back(WeldedFromGrid(hole->Contour));
    std::erase_if(region.holes, [](const Contour& hole) { return hole.empty(); });
  }
  return Remains{std::move(regions), float(areaBefore)};
}

} // namespace Engine
