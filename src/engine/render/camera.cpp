#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/insertion_sort.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

// A narrower screen sees as much across as one of this shape, and more above and below.
constexpr float kDesignAspect = 9.f / 16;

std::vector<Camera*> runningCameras;

} // namespace

REGISTER_TYPE(Camera);

Camera* Camera::Main() {
  const auto isMain = [](const Camera* camera) { return camera->Object().tag == "MainCamera"; };
  const auto found = std::ranges::find_if(runningCameras, isMain);
  return found == runningCameras.end() ? nullptr : *found;
}

std::span<Camera* const> Camera::InDrawingOrder() {
  InsertionSort(runningCameras, &Camera::depth);
  return runningCameras;
}

Camera::~Camera() = default;

// A camera that is made switched off, and perhaps never switched on, takes no memory for its target until it
// is.
void Camera::OnEnable() {
  if (targetSize != Vec2i(0) && !targetTexture)
    targetTexture = std::make_shared<RenderTexture>(targetSize, true);
  runningCameras.push_back(this);
}
// Switched off, it keeps the picture that it made, but not the samples that made it.
void Camera::OnDisable() {
  std::erase(runningCameras, this);
  if (targetTexture) Graphics::Forget(*targetTexture);
}

Vec2i Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Graphics::ScreenSize(); }

Vec2 Camera::HalfExtent(float distance) const {
  const Vec2 pixels = PixelSize();
  // The bars' camera shows what lies around the screen's view at the screen's scale.
  const Vec2 screen = Graphics::ScreenSize();
  const float span = fillsBars       ? std::min(screen.y, screen.x / kDesignAspect)
                     : targetTexture ? pixels.y
                                     : std::min(pixels.y, pixels.x / kDesignAspect);
  return pixels / span * (orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2)));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 local = Inverse(Object().Rotation()) * (point - Object().Position());
  const Vec2 half = HalfExtent(local.z);
  const Vec2 centred = half.y == 0 ? Vec2(0) : Vec2(local) / half;
  return {(centred + 1.f) / 2.f * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Vec2 centred = Vec2(point) / Vec2(PixelSize()) * 2.f - 1.f;
  return Object().Position() + Object().Rotation() * Vec3(centred * HalfExtent(point.z), point.z);
}

View Camera::MakeView() const {
  const Vec2 half = HalfExtent(nearClipPlane);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return {Object().Position(), Object().Rotation(),
          project(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane), PixelSize().y};
}

} // namespace Engine
