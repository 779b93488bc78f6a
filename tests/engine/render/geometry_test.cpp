/*
 * Builds meshes and sprite quads from known figures and compares their volumes, normals, bounds
 * and border positions with values worked out by hand. Solids are baked and their triangles summed
 * to a volume, so a hole or a triangle turned inwards shows as a wrong number. The cases share no
 * state.
 */
#include <gtest/gtest.h>

#include "engine/base/run.h"
#include "engine/render/line_renderer.h"
#include "engine/render/solid.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  const auto corner = [&](size_t i) { return mesh.Points()[mesh.Triangles()[i]].position; };
  for (size_t i = 0; i < mesh.Triangles().size(); i += 3) {
    // The signed volume of the tetrahedron between the origin and the triangle. Triangles facing
    // the origin count negative, which cancels what lies outside the shape.
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

TEST(Solids, AreClosedAndFaceOutwards) {
  using enum Solid::Shape;
  const std::vector<Vec2> clockwiseEll = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // Volumes follow from the sizes: the torus has a tube radius of 0.5 and a ring radius of 2, so 2
  // * pi² * 2 * 0.25 = pi². The ell has an area of 3 and a depth of 2.
  const struct {
    const char* name;
    Solid solid;
    float volume;
  } cases[] = {
      {"ball", {.shape = Ball, .size = {2, 4, 2}}, 8 * kPi / 3},
      {"dome", {.shape = Dome, .size = Vec3(2)}, 2 * kPi / 3},
      {"sharp box", {.shape = Box, .size = {1, 2, 3}}, 6},
      {"box rounded into a ball", {.shape = Box, .size = Vec3(2), .round = 5}, 4 * kPi / 3},
      {"capsule", {.shape = Capsule, .size = {2, 4, 2}}, 2 * kPi + 4 * kPi / 3},
      {"cone", {.shape = Cylinder, .size = {2, 3, 2}, .taper = 0}, kPi},
      {"torus", {.shape = Torus, .size = {5, 1, 5}}, kPi * kPi},
      {"lathe", {.shape = Lathe, .points = {{0, 0}, {1, 0}, {1, 2}, {0, 2}}}, 2 * kPi},
      {"concave prism", {.shape = Prism, .size = {1, 1, 2}, .points = clockwiseEll}, 6},
      {"mirrored", {.shape = Box, .turn = {10, 20, 30}, .mirror = true}, 2},
      {"repeated", {.shape = Box, .spokes = 3, .also = {{0, 5, 0}}}, 6},
  };
  for (auto [name, solid, volume] : cases) {
    solid.at = {3, 4, 5}; // away from the origin, a gap in the surface changes the sum
    EXPECT_NEAR(VolumeOf(BakeSolids({&solid, 1}, 1000)), volume, volume * 0.02f) << name;
  }
}

TEST(Meshes, TakeTheirNormalsFromTheTrianglesAndRefuseBadIndices) {
  const Vec3 corners[] = {{0, 0, 0}, {0, 0.01f, 0}, {0.01f, 0, 0}, {9, 9, 9}};
  // The second triangle names corner 0 twice and so has no area: point 3 must get a zero normal,
  // not a division by zero.
  const Mesh mesh(corners, {0, 1, 2, 0, 0, 3});
  EXPECT_EQ(mesh.Points()[0].normal, Vec3(0, 0, -1));
  EXPECT_EQ(mesh.Points()[3].normal, Vec3(0));
  EXPECT_THROW(Mesh(corners, {0, 1, 4}), std::out_of_range);
}

// Baked meshes are kept while their figures may be drawn, a few hundred kilobytes of them in a mission.
TEST(Meshes, KeepNoRoomBeyondTheirPointsAndTriangles) {
  const Solid ball{.shape = Solid::Shape::Ball, .size = Vec3(2)};
  const Mesh mesh = BakeSolids({&ball, 1}, 100);
  EXPECT_EQ(mesh.Points().capacity(), mesh.Points().size());
  EXPECT_EQ(mesh.Triangles().capacity(), mesh.Triangles().size());
}

TEST(Lines, BakeIntoARibbonThatFacesTheViewer) {
  LineRenderer line;
  line.positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  line.startWidth = line.endWidth = 0.4f;
  const auto mesh = line.BakeMesh();
  EXPECT_EQ(mesh->Min(), Vec3(0, -0.2f, 0));
  EXPECT_EQ(mesh->Max(), Vec3(2, 0.2f, 0));
  mesh->RecalculateNormals();
  for (const Mesh::Point& point : mesh->Points()) EXPECT_NEAR(point.normal.z, -1, 1e-4f);
}

TEST(Sprites, KeepTheirBordersUntilThoseWouldMeet) {
  const Engine::Run run; // a texture asks the run's device
  const auto sprite = Sprite::Create(std::make_shared<Texture>(Vec2i(64)));
  sprite->border = {10, 10, 30, 10};
  // Left and right borders take 10 + 30 = 40. At a width of 20 both shrink by half, so the left
  // one ends at 5.
  for (const auto& [width, leftBorder] : {std::pair{200.f, 10.f}, {20.f, 5.f}}) {
    DrawList list;
    sprite->Draw(list, Mat4(1), {{0, 0}, {width, 100}}, {}, 1);
    EXPECT_EQ(list.vertices[1].position.x, leftBorder);
    // Only the position shrinks: the texture is still cut at texel 10 of 64.
    EXPECT_EQ(list.vertices[1].coords.x, 10.f / 64);
  }
}

} // namespace
} // namespace Engine
