#pragma once

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "gameplay/camera/stage_footprint.h"

namespace Ferrowin {

class ClearOfStage;
class FWGame;

/// The camera rig. The stage places its root over the action, and its dolly pulls back until every character
/// is in view. It also carries the sky and the scenery.
class CameraController : public Component {
 public:
  using IconCallback = std::function<void(std::shared_ptr<Sprite>)>;

  /// Freezes the tracking.
  void End() { ending = true; }
  void Continue() { ending = false; }
  /// Shifts the view towards the hero's side.
  void SetXOffset(const SceneObject& player) { _offsetX = player.Position().x > 0 ? 1 : -1; }
  void SetDollyOffset(float amount) { dollyOffset = amount; }
  void SetBG(std::shared_ptr<Sprite> sprite);
  void SetBackgroundObjects(const Template& props);
  /// Hands over what the icon camera sees, two frames on.
  void GenerateIcon(Vec3 position, IconCallback callback);

  float dollyOffset = 0;
  Vec3 previousCameraPosition;

 private:
  /// How the framing of a stage differs from the one that fits its characters, to keep the controls clear.
  struct Clearance {
    float farther = 1; // times the depth
    float lift = 0;    // how far the stage shows higher, in units
  };

  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;

  float TargetDepth() const;
  /// Where the dolly heads for: the target depth, that many times farther, within the camera's range.
  float Depth(float farther) const;
  Vec3 DollyAt(float depth, float lift) const;
  Clearance FindClearance() const;
  bool Fits(const StageFootprint& footprint, const std::vector<ClearOfStage*>& controls, const Rect& band,
            Vec3 dolly) const;
  void ZoomIn();
  void ZoomOut();
  Routine ReadIcon(IconCallback callback);

  Ref<SceneObject> _dolly;
  Ref<Camera> generateBackgroundCamera;
  Ref<Camera> generateIconCamera;
  // Content may set these two; nothing reads them.
  Ref<SceneObject> iconCanvas;
  float trackSpeed = 0;
  AUTHORED(CameraController, _dolly, generateBackgroundCamera, generateIconCamera, iconCanvas, trackSpeed)

  Ref<Camera> mainCam;
  bool ending = false;
  bool started = false; // a later stage has begun, and keeps the framing that it begins with
  bool framed = false;  // the dolly has arrived
  Clearance clearance;  // for this stage, screen and side
  Ref<FWGame> clearedStage;
  Ref<FWGame> firstStage; // of the mission
  Vec2i clearedScreen;
  float clearedSide = 0;
  float _offsetX = 0;
  Tween _cameraZoomIn;
};

} // namespace Ferrowin
