/*
 * Builds what a stroke looks like, as a solid ribbon, a baked flat mesh or a live line renderer.
 * The ribbon takes its corners from BandAround, sorts them into six faces and joins these into one
 * strip of triangles. The other two share AddLine, which drops repeated points before it fills a
 * line renderer.
 */
#include "services/drawing/mesh_generators.h"

#include <algorithm>

#include "engine/render/line_renderer.h"

namespace Ferrowin {
namespace {

/// One strip through several faces. Each starts with a corner of the last, so the triangles that join them
/// have no area.
struct Strip {
  // Faces have to be added with an even number of vertices, as the winding goes by whether the
  // index in the whole strip is even. `reversed` flips the winding of a face.
  void Add(const std::vector<Vec3>& face, bool reversed = false) {
    for (const Vec3& vertex : face) {
      const auto i = uint32_t(vertices.size());
      vertices.push_back(vertex);
      if (i < 2) continue;
      // Neighbouring triangles in a strip would wind opposite ways, so the odd ones swap two
      // corners: vertex 2 gives (0, 1, 2) and vertex 3 gives (2, 1, 3).
      const uint32_t first = i % 2 == 0 ? i - 2 : i - 1, second = i % 2 == 0 ? i - 1 : i - 2;
      triangles.insert(triangles.end(), {reversed ? i : first, second, reversed ? first : i});
    }
  }

  std::vector<Vec3> vertices;
  std::vector<uint32_t> triangles;
};

LineRenderer& AddLine(SceneObject& object, Line points, float width, Vec3 offset) {
  auto& line = object.AddComponent<LineRenderer>();
  line.startWidth = line.endWidth = width;
  for (const Vec3& point : WithoutRepeats(points)) line.positions.push_back(offset + point);
  return line;
}

} // namespace

std::shared_ptr<Mesh> MeshGenerator2DPoints::GenerateMesh(Line points) const {
  if (WithoutRepeats(points).size() < 3) return std::make_shared<Mesh>();
  const MeshVertices faces = GetVertices(points, _meshLineHeight, _meshLineDepth);
  Strip strip;
  // The order matters: a face begins at a corner where the one before it ended. Bottom and back
  // are reversed so that they wind outwards like the rest.
  strip.Add(faces.FrontVertices);
  strip.Add(faces.RightEndVertices);
  strip.Add(faces.BottomVertices, true);
  strip.Add(faces.LeftEndVertices);
  strip.Add(faces.TopVertices);
  strip.Add(faces.BackVertices, true);
  return std::make_shared<Mesh>(strip.vertices, std::move(strip.triangles));
}

MeshVertices MeshGenerator2DPoints::GetVertices(Line points, float meshLineHeight, float meshDepth) {
  const std::vector<Rung> band = BandAround(points, meshLineHeight);
  if (band.empty()) return {};
  const auto across = [](std::vector<Vec3>& face, const Rung& rung, float z) {
    face.insert(face.end(), {{rung.right, z}, {rung.left, z}});
  };
  const auto through = [&](std::vector<Vec3>& face, Vec2 corner) {
    face.insert(face.end(), {{corner, 0}, {corner, meshDepth}});
  };

  MeshVertices faces;
  for (const Rung& rung : band) {
    across(faces.FrontVertices, rung, 0);
    across(faces.BackVertices, rung, meshDepth);
    through(faces.TopVertices, rung.left);
    through(faces.BottomVertices, rung.right);
  }
  // Makes the back start at the far left corner, where the top ends, and the bottom at the far
  // right one, where the right end stops.
  std::ranges::reverse(faces.BackVertices);
  std::ranges::reverse(faces.BottomVertices);
  for (const Vec2& corner : {band.front().right, band.front().left}) through(faces.LeftEndVertices, corner);
  for (const Vec2& corner : {band.back().left, band.back().right}) through(faces.RightEndVertices, corner);
  return faces;
}

std::shared_ptr<Mesh> MeshGeneratorLineRenderer::GenerateMesh(Line points) const {
  SceneObject& temporary = SceneObject::Create();
  std::shared_ptr<Mesh> mesh = AddLine(temporary, points, _meshLineSize, {}).BakeMesh();
  DestroyNow(temporary); // or it would show for a frame
  return mesh;
}

void LineRendererGenerator::GenerateLineRenderer(SceneObject& targetObject, Line points) const {
  // Moves the line back by half its width: a width of 0.2 adds 0.1 to z.
  const Vec3 offset = _spawnPosition + Vec3(0, 0, _meshLineSize / 2);
  AddLine(targetObject, points, _meshLineSize, offset).material = _material;
}

} // namespace Ferrowin
