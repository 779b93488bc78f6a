/*
 * Derives from a viewer's pose and projection what drawing needs: the combined matrix, the axes,
 * and the planes that tell whether a box may be seen.
 */
#include "engine/render/view.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine {

Bounds Bounds::Transformed(const Mat4& transform) const {
  const Vec3 center = transform * Vec4(Center(), 1), half = Size() / 2.f;
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
  return {center - reach, center + reach};
}

View::View(Vec3 position, Quat rotation, const Mat4& projection, int pixelHeight)
    : position(position), pixelsPerUnitAtOne(projection[1][1] * pixelHeight / 2) {
  const Mat4 pose = Compose(position, rotation, Vec3(1));
  viewProjection = projection * glm::inverse(pose);
  right = pose[0];
  up = pose[1];
  forward = pose[2];
  const bool orthographic = projection[3][3] == 1;
  eye = orthographic ? Vec4(-forward, 0) : Vec4(position, 1);

  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside where its clip coordinates lie between -w and w, so each plane is the w
    // row plus or minus another.
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool View::Sees(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() / 2.f;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // Tests the corner farthest along the plane's normal, so a box is dropped only when wholly
    // outside one plane.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

float View::PixelsPerUnit(Vec3 point) const {
  // The floor keeps points at or behind the viewer from giving a division by zero or a negative
  // scale.
  return pixelsPerUnitAtOne / (eye.w == 0 ? 1 : std::max(DepthOf(point), 0.01f));
}

} // namespace Engine
