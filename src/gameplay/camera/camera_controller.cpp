#include "gameplay/camera/camera_controller.h"

#include "core/events/event_manager.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "gameplay/camera/clear_of_stage.h"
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
// The framing that keeps the controls clear is looked for in these steps, raising the stage before pulling
// back.
constexpr float kLiftStep = 0.5f;
constexpr int kLiftSteps = 8; // either way
constexpr float kPullBackStep = 0.025f;
constexpr int kPullBackSteps = 20;
// Of the screen's height, kept between a control and the stage, since the dolly stops short of its mark.
constexpr float kControlMargin = 0.01f;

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

/// The band of the screen between the controls along its top and those across the middle of its bottom, such
/// as the hint, in which every part of a stage stands whole.
Rect StageBand(const std::vector<ClearOfStage*>& controls) {
  const Vec2 screen = Graphics::ScreenSize();
  Rect band{{0, 0}, screen};
  for (const ClearOfStage* control : controls) {
    if (control->charactersOnly) continue;
    const Rect area = control->Area();
    if (area.Center().y > screen.y / 2) {
      band.max.y = std::min(band.max.y, area.min.y);
    } else if (area.min.x < screen.x / 2 && area.max.x > screen.x / 2) {
      band.min.y = std::max(band.min.y, area.max.y);
    }
  }
  return band;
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
  if (clearedStage != FWGame::current() || clearedScreen != Graphics::ScreenSize() ||
      clearedSide != _offsetX) {
    if (!clearedStage) firstStage = FWGame::current();
    clearance = FindClearance();
    clearedStage = FWGame::current();
    clearedScreen = Graphics::ScreenSize();
    clearedSide = _offsetX;
    // A mission's first stage waits behind its main screen: it shows there as it will be played.
    if (firstStage == clearedStage && !clearedStage->Running)
      _dolly->SetLocalPosition(DollyAt(Depth(clearance.farther), clearance.lift));
  }
  const float target = Depth(clearance.farther);
  const Vec3 at = _dolly->LocalPosition();
  const float rate = Time::Delta() * kTrackingRate;
  const float side = Lerp(_offsetX, _offsetX * 2.5f, InverseLerp(-20, kFarthest, at.z));
  _dolly->SetLocalPosition({side, Lerp(at.y, -clearance.lift, rate), Lerp(at.z, target, rate)});
  framed = std::abs(at.z - target) < 0.05f && std::abs(at.y + clearance.lift) < 0.05f;
}

Vec3 CameraController::DollyAt(float depth, float lift) const {
  return {Lerp(_offsetX, _offsetX * 2.5f, InverseLerp(-20, kFarthest, depth)), -lift, depth};
}

// The least change that frames the stage clear of every control, shown or not, and whole in the band between
// them: the stage raised or lowered a little, and only then pulled back. Each is judged with the stage as it
// begins, from where the camera would stand and turn.
CameraController::Clearance CameraController::FindClearance() const {
  const std::vector<ClearOfStage*> controls = ClearOfStage::All();
  if (controls.empty()) return {};
  const StageFootprint footprint(*FWGame::current(), *mainCam);
  const Rect band = StageBand(controls);
  for (int back = 0; back <= kPullBackSteps; ++back) {
    const float farther = 1 + kPullBackStep * float(back);
    for (int step = 0; step <= 2 * kLiftSteps; ++step) {
      const int steps = (step + 1) / 2; // 0, 1, 1, 2, 2, ...: up, then as far down
      const float lift = kLiftStep * float(steps) * (step % 2 ? 1.f : -1.f);
      if (Fits(footprint, controls, band, DollyAt(Depth(farther), lift))) return {farther, lift};
    }
  }
  // Nothing fits within the camera's range: it sees as much as it can.
  return {.farther = 1 + kPullBackStep * float(kPullBackSteps)};
}

bool CameraController::Fits(const StageFootprint& footprint, const std::vector<ClearOfStage*>& controls,
                            const Rect& band, Vec3 dolly) const {
  StageFootprint::Eye eye = StageFootprint::Eye::Of(*mainCam);
  eye.position = Object().ToWorld(dolly) + (mainCam->Object().Position() - _dolly->Position());
  const float margin = kControlMargin * eye.pixels.y;
  return footprint.Within(eye, band) && std::ranges::none_of(controls, [&](const ClearOfStage* control) {
           const Rect area = control->Area();
           return footprint.Under(eye, {area.min - margin, area.max + margin}, control->charactersOnly);
         });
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

// Pulled back for a narrow screen or for the controls, the camera still stands no farther than its farthest.
float CameraController::Depth(float farther) const {
  return std::clamp(TargetDepth() * farther, kFarthest, kNearest);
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
