#include "gameplay/camera/camera_controller.h"

#include "core/events/event_manager.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"

namespace Ferrowin {
namespace {

constexpr float kNearest = -25;
constexpr float kFarthest = -60;
constexpr float kSideMargin = 6;
constexpr float kTrackingRate = 5; // a second
constexpr float kZoomDistance = 75;
// The stages are laid out to be seen whole across a window of this shape. A narrower one is pulled back until
// it sees as much across, and so sees more above and below.
constexpr float kLayoutAspect = 3.f / 5;
const Vec2i kIconSize{256, 256};

// How far the camera sees across, to either side, one unit ahead.
float HalfWidthAtOne(const Camera& camera) {
  const Vec2 pixels = camera.PixelSize();
  return glm::distance(camera.ScreenToWorldPoint({0, pixels.y / 2, 1}),
                       camera.ScreenToWorldPoint({pixels.x, pixels.y / 2, 1})) /
         2;
}

std::shared_ptr<Sprite> Photograph(const Camera& camera) {
  return Sprite::Create(std::make_shared<Texture>(camera.targetTexture->ReadPixels({}, kIconSize)));
}

} // namespace

REGISTER_TYPE(CameraController);

void CameraController::OnStart() {
  Bus().Connect(FerrowinEvents::ON_TERRAINS_CONVERTED, this, HANDLER(CameraController::ZoomOut));
  Bus().Connect(FerrowinEvents::ON_STAGE_CLEARED, this, HANDLER(CameraController::ZoomIn));
  Bus().Connect(FerrowinEvents::ON_NEW_STAGE_STARTED, this, [this] { started = true; });
  mainCam = Camera::Main();
}

void CameraController::OnDisable() { Bus().DisconnectAll(this); }

void CameraController::OnFrame() {
  // A later stage starts while the dolly is still on its way back from the zoom. Held there, it would crop
  // the enemies.
  if (ending || (started && framed) || !FWGame::current()) return;
  const float depth = _dolly->LocalPosition().z, target = TargetDepth();
  const float side = Lerp(_offsetX, _offsetX * 2.5f, InverseLerp(-20, kFarthest, depth));
  _dolly->SetLocalPosition({side, 0, Lerp(depth, target, Time::Delta() * kTrackingRate)});
  framed = std::abs(depth - target) < 0.05f;
}

float CameraController::TargetDepth() const {
  float widest = 0;
  for (const Vec3& point : FWGame::current()->FocusPoints()) {
    widest = std::max(widest, std::abs(point.x - Object().Position().x));
  }
  const float halfHeight = std::pow(widest + kSideMargin, 1.1f);
  const float slope = std::tan(Radians(mainCam->fieldOfView / 2));
  const float narrowing = std::max(1.f, kLayoutAspect * slope / HalfWidthAtOne(*mainCam));
  return std::clamp(-2 - halfHeight / slope, kFarthest, kNearest) * narrowing;
}

void CameraController::ZoomIn() {
  _cameraZoomIn =
      Tweens::LocalMoveAxis(*_dolly, 2, _dolly->Position().z + kZoomDistance, 1).SetEase(Ease::InOutQuart);
}

void CameraController::ZoomOut() {
  _cameraZoomIn.Complete();
  ending = started = false;
}

void CameraController::SetBG(std::shared_ptr<Sprite> sprite) {
  SpriteRenderer& sky = *Ref(GetComponentInChildren<SpriteRenderer>());
  sky.Object().SetLayer(Layers::Index("Background"));
  sky.sprite = std::move(sprite);
}

void CameraController::SetBackgroundObjects(const Template& props) {
  if (props) Instantiate(props, &Object());
}

void CameraController::GenerateIcon(Vec3, IconCallback callback) {
  StartRoutine(ReadIcon(std::move(callback)));
}

// The two cameras cost a pass each, so they run only for their picture.
Routine CameraController::ReadIcon(IconCallback callback) {
  std::shared_ptr<Sprite> picture;
  for (const Ref<Camera>& camera : std::array{generateBackgroundCamera, generateIconCamera}) {
    camera->SetEnabled(true);
    co_await EndOfFrame();
    picture = Photograph(*camera);
    camera->SetEnabled(false);
  }
  if (callback) callback(picture);
}

} // namespace Ferrowin
