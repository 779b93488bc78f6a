#include "engine/render/mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine {

Mesh::Mesh(std::vector<Point> points, std::vector<uint32_t> triangles)
    : points(std::move(points)), triangles(std::move(triangles)) {
  Measure();
}

Mesh::Mesh(std::span<const Vec3> vertices, std::vector<uint32_t> triangles)
    : triangles(std::move(triangles)) {
  points.reserve(vertices.size());
  for (const Vec3& position : vertices) points.push_back({position});
  Measure();
  RecalculateNormals();
}

void Mesh::Measure() {
  if (triangles.size() % 3 != 0) throw std::out_of_range("a mesh needs three indices a triangle");
  if (!points.empty()) min = max = points[0].position;
  for (const Point& point : points) {
    min = glm::min(min, point.position);
    max = glm::max(max, point.position);
  }

  // A triangle across a hard edge has no area until it swells into the outline, so it faces as it does then.
  const auto swollen = [&](size_t corner) {
    const Point& point = points.at(triangles[corner]);
    return point.position + point.normal * 1e-3f;
  };
  planes.reserve(triangles.size() / 3);
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3 normal = glm::cross(swollen(i + 1) - swollen(i), swollen(i + 2) - swollen(i));
    planes.emplace_back(normal, -glm::dot(normal, swollen(i)));
  }
}

void Mesh::RecalculateNormals() {
  for (Point& point : points) point.normal = {};
  for (size_t i = 0; i < triangles.size(); ++i) points[triangles[i]].normal += Vec3(planes[i / 3]);
  for (Point& point : points) {
    if (point.normal != Vec3(0)) point.normal = glm::normalize(point.normal);
  }
}

namespace {

/// The least that `turn` stretches any direction, where it stretches only along lines at right angles; 0
/// where it shears, which would make an ellipsoid of a ball that may not hold one as large.
float LeastStretch(const glm::mat3& turn) {
  const float lengths[] = {glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])};
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3;
    if (std::abs(glm::dot(turn[a], turn[b])) > 1e-4f * lengths[a] * lengths[b]) return 0;
  }
  return std::min({lengths[0], lengths[1], lengths[2]});
}

} // namespace

void Mesh::Draw(DrawList& list, const Mat4& toWorld, Vec4 eye, const Look& look) const {
  if (glm::determinant(glm::mat3(toWorld)) == 0) return;
  const Mat4 toLocal = glm::inverse(toWorld);
  const glm::mat3 turnNormal = glm::transpose(glm::mat3(toLocal));
  const bool outlined = look.outlineWidth > 0;

  const uint32_t body = list.NextVertex(), hull = body + uint32_t(points.size());
  list.vertices.resize(hull + (outlined ? points.size() : 0));
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& point = points[i];
    const Vec3 position = TransformPoint(toWorld, point.position);
    const Vec3 normal = Normalized(turnNormal * point.normal);
    list.vertices[body + i] = {position, Vec4(normal, look.lit && point.lit), point.color * look.tint};
    if (outlined) list.vertices[hull + i] = {position + normal * look.outlineWidth, {}, look.outlineColor};
  }

  // A swollen corner is hidden where the line of sight through it passes through its core, which lies in
  // front of it within the solid, whose own faces cover it there; and a triangle is hidden where its
  // corners are. A little is kept in hand for the samples at the core's edge. Through a body that is not
  // opaque the whole outline shows.
  // Each corner is judged once, though every back face that shares it asks. Figures are drawn on the main
  // thread alone, so one list of marks serves them all and keeps its room from frame to frame.
  const float stretch = look.tint.a == 255 ? 0.99f * LeastStretch(glm::mat3(toWorld)) : 0;
  enum Judged : uint8_t { Unknown, Shown, Hidden };
  static std::vector<Judged> judged;
  if (outlined) judged.assign(points.size(), Unknown);
  const auto hidden = [&](uint32_t corner) {
    if (judged[corner] != Unknown) return judged[corner] == Hidden;
    const Vec4& core = points[corner].core;
    bool behindCore = false;
    if (core.w > 0 && stretch > 0) {
      const Vec3 swollen = list.vertices[hull + corner].position;
      const Vec3 sight = eye.w == 0 ? Vec3(eye) : swollen - Vec3(eye) / eye.w;
      const Vec3 toCore = TransformPoint(toWorld, Vec3(core)) - swollen;
      const float along = glm::dot(toCore, sight);
      const float radius = core.w * stretch;
      behindCore = glm::dot(toCore, toCore) - along * along / glm::dot(sight, sight) < radius * radius;
    }
    judged[corner] = behindCore ? Hidden : Shown;
    return behindCore;
  };

  const Vec4 localEye = toLocal * eye;
  for (size_t i = 0; i < planes.size(); ++i) {
    const uint32_t* corners = &triangles[i * 3];
    const bool facesEye = glm::dot(planes[i], localEye) > 0;
    if (!facesEye && !(outlined && points[corners[0]].outlined)) continue;
    if (!facesEye && hidden(corners[0]) && hidden(corners[1]) && hidden(corners[2])) continue;
    const uint32_t first = facesEye ? body : hull;
    list.Triangle(first + corners[0], first + corners[1], first + corners[2]);
  }
}

} // namespace Engine
